# sources of runtime/text
