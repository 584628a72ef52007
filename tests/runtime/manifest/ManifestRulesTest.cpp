#include "runtime/manifest/ManifestRules.h"

#include <gtest/gtest.h>

// The engine and the content generator both type files by this rule, so the cases where they
// once differed (.jpeg, letter case) are the ones that matter.
TEST(ManifestRules, TypesFilesByExtensionIgnoringCase) {
    struct Case {
        const char* path;
        const char* type;
    } cases[] = {
        {"images/a.png", "IMAGE"},        {"images/a.JPG", "IMAGE"},         {"images/a.jpeg", "IMAGE"},
        {"music/menu.ogg", "MUSIC"},      {"shared/Music/menu.OGG", "MUSIC"}, {"songs/x/Inst.ogg", "MUSIC"},
        {"sounds/hit.ogg", "SOUND"},      {"musicbox/hit.ogg", "SOUND"},     {"fonts/a.TTF", "FONT"},
        {"videos/a.mp4", "VIDEO"},        {"data/Notes.TXT", "TEXT"},        {"shaders/a.frag", "TEXT"},
        {"data/a.bin", "BINARY"},         {"images.png/readme", "BINARY"},   {"noext", "BINARY"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::manifest::typeNameForFile(c.path), c.type) << c.path;
}
