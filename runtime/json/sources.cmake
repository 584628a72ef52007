# sources of runtime/json
