# sources of runtime/fs
