// Error (openfl.errors): the engine's error object, thrown to scripts and game code as the value
// of an rt::ScriptError. ArgumentError is the kind raised for a bad argument.
#pragma once

#include <memory>
#include <string>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class Error : public rt::Object {
    RT_CLASS(Error, "openfl.errors.Error")
    explicit Error(std::string message = "", int id = 0) : message(std::move(message)), errorID(id) {}

    std::string message;
    int errorID;
    std::string name = "Error";

    std::string toString() const override { return message.empty() ? name : name + ": " + message; }
};

class ArgumentError : public Error {
    RT_CLASS(ArgumentError, "openfl.errors.ArgumentError")
    explicit ArgumentError(std::string message = "", int id = 0) : Error(std::move(message), id) {
        name = "ArgumentError";
    }
};

// Throws [error] as an rt::ScriptError whose value is the error object and whose message is its
// message.
[[noreturn]] void throwError(const std::shared_ptr<Error>& error);

}  // namespace openfl
