// Feeds arbitrary text to rt::getPath / rt::setPath from an object, a class, a map and an array
// of a small graph of reflected objects. Reads and writes must never crash, whatever the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/reflect/Path.h"
#include "runtime/reflect/Reflect.h"
#include "tests/runtime/reflect/TestClasses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace reflecttest;
    registerTestClasses();
    std::string_view text(reinterpret_cast<const char*>(data), size);

    auto shape = std::make_shared<Shape>("fuzz", 3);
    shape->partner = std::make_shared<Point>(1, 2);
    shape->members = std::make_shared<rt::Array>(
        rt::Array{rt::Value(std::make_shared<Point>(3, 4)), rt::Value::array({rt::Value(1)}), rt::Value("s")});
    rt::Value map = rt::Value::map();
    map.asMap()->set("shape", rt::Value(shape));
    map.asMap()->set("list", rt::Value(shape->members));
    shape->extra = map;  // a cycle through the map, like scripts can make

    const rt::Value roots[] = {rt::Value(shape), rt::Value(Shape::staticClass()), map, rt::Value(shape->members)};
    for (const rt::Value& root : roots) {
        rt::Value got = rt::getPath(root, text);
        (void)got.toString();
        rt::setPath(root, text, rt::Value(text));
        rt::setPath(root, text, got);
    }
    // Break the cycles the graph and the writes may have made, so nothing leaks.
    shape->extra = rt::Value();
    map.asMap()->clear();
    shape->members->clear();
    return 0;
}
