/*
 * Exercises save slots against real files in a temporary folder, comparing what the object reports
 * with what is on disk. A fixture points the process-wide storage setting at that folder and
 * captures log lines, so tests can check both the files and the messages. The usual path is bind,
 * change data, flush, then read the file or bind a second object. Other tests plant damaged, stale
 * or non-regular files before binding, or call members by name through reflection to check what
 * scripts may do.
 */
#include "platform/flixel/util/FlxSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Path.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/reflect/ScriptError.h"

using flixel::FlxSave;
using rt::Value;
namespace fsys = std::filesystem;

namespace {

// A file that can't be opened reads as an empty string, so where absence or emptiness matters the
// tests ask the file system with exists instead.
std::string readFile(const fsys::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parent folders are made first because tests plant files before a save has written anything. The
// stream is a temporary that closes at the end of the statement, so the text is on file before the
// next bind reads it.
void writeFile(const fsys::path& p, const std::string& text) {
    fsys::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Matches the log sink's signature: user is the fixture's log_, and the line is copied into a
// string, as a view need not outlive the call.
void collect(std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); }

// Every test gets a fresh save root under the system's temporary folder.
class FlxSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fsys::temp_directory_path() / ("veldor-save-" + std::to_string(std::random_device{}()));
        FlxSave::setStorage(root_.string(), "Studio", "Game");
        rt::log::setSink(&collect, &log_);
    }
    // The sink holds a pointer to log_, a member of this fixture, so it must be unset before the
    // fixture goes away. The storage setting is static too and would otherwise carry over to later
    // tests.
    void TearDown() override {
        rt::log::setSink(nullptr, nullptr);
        FlxSave::setStorage("", "", "");
        fsys::remove_all(root_);
    }
    fsys::path slotFile(const std::string& rel) const { return root_ / "Studio" / "Game" / rel; }

    fsys::path root_;
    std::vector<std::string> log_;
};

}  // namespace

TEST_F(FlxSaveTest, RoundTripsTypedValues) {
    auto save = std::make_shared<FlxSave>();
    EXPECT_EQ(save->data, nullptr);
    // There is no slot to write to before bind, so flush reports failure and data is still null.
    EXPECT_FALSE(save->flush());
    ASSERT_TRUE(save->bind("tuneko", "studio"));
    EXPECT_TRUE(save->data->empty());

    Value nested = Value::map();
    nested.asMap()->set("week1", true);
    nested.asMap()->set("list", Value::array({Value(1), Value::array({Value(2.5), Value("x")})}));
    save->data->set("flag", true);
    save->data->set("count", 3);
    save->data->set("ratio", 1.0);
    save->data->set("name", "a \"quoted\"\nline");
    save->data->set("nothing", Value());
    save->data->set("nested", nested);
    ASSERT_TRUE(save->flush());
    EXPECT_TRUE(fsys::exists(slotFile("studio/tuneko.json")));

    // A second object has to load from disk, so the checks below see the stored text and not the
    // maps still held by the first one.
    auto again = std::make_shared<FlxSave>();
    ASSERT_TRUE(again->bind("tuneko", "studio"));
    const rt::ValueMap& d = *again->data;
    // Keys must come back in the order they were set, not sorted.
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"flag", "count", "ratio", "name", "nothing", "nested"}));
    EXPECT_TRUE(d.get("flag").isBool());
    EXPECT_TRUE(d.get("count").isInt());
    EXPECT_TRUE(d.get("ratio").isFloat());  // 1.0 stays a Float
    EXPECT_EQ(d.get("name"), Value("a \"quoted\"\nline"));
    // A stored null and a missing key both read as null; has is what tells them apart.
    EXPECT_TRUE(d.has("nothing"));
    EXPECT_TRUE(d.get("absent").isNull());
    rt::MapRef m = d.get("nested").asMap();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get("week1"), Value(true));
    rt::ArrayRef list = m->get("list").asArray();
    ASSERT_TRUE(list && list->size() == 2);
    EXPECT_TRUE((*list)[0].isInt());
    rt::ArrayRef inner = (*list)[1].asArray();
    EXPECT_TRUE((*inner)[0].isFloat());
    EXPECT_EQ((*inner)[1], Value("x"));
}

TEST_F(FlxSaveTest, FlushReplacesTheFileWholeAndEraseRemovesIt) {
    FlxSave save;
    ASSERT_TRUE(save.bind("slot"));
    save.data->set("long", std::string(1000, 'x'));
    ASSERT_TRUE(save.flush());
    save.data->remove("long");
    save.data->set("k", 1);
    ASSERT_TRUE(save.flush());
    // The earlier content was over 1000 characters, so a write in place without truncation would
    // leave a tail after the short text. Comparing the whole file catches that.
    EXPECT_EQ(readFile(slotFile("slot.json")), "{\"k\":1}");
    // No temporary file is left beside the slot.
    EXPECT_EQ(std::distance(fsys::directory_iterator(slotFile("")), fsys::directory_iterator()), 1);

    EXPECT_TRUE(save.erase());
    EXPECT_FALSE(fsys::exists(slotFile("slot.json")));
    // Erasing deletes the file and empties the data but keeps the binding, so the same object can
    // be filled and written again below.
    EXPECT_TRUE(save.getIsBound());
    EXPECT_TRUE(save.data->empty());

    save.data->set("k", 2);
    // No flush comes after setting k to 2: close itself must write the data before it unbinds and
    // drops the map.
    EXPECT_TRUE(save.close());
    EXPECT_FALSE(save.getIsBound());
    EXPECT_EQ(save.data, nullptr);
    EXPECT_EQ(readFile(slotFile("slot.json")), "{\"k\":2}");
}

TEST_F(FlxSaveTest, SetsADamagedSlotAsideAndReportsIt) {
    struct Case {
        const char* text;
    } cases[] = {{"{\"k\": 1,"}, {"[1, 2]"}, {""}};
    // Cut-off text, valid JSON that is not an object, and an empty file are each treated as
    // damage. Bind still succeeds with empty data, so the game can carry on. The same slot name is
    // reused so that the copies set aside compete for one name.
    for (const Case& c : cases) {
        writeFile(slotFile("damaged.json"), c.text);
        log_.clear();
        FlxSave save;
        ASSERT_TRUE(save.bind("damaged"));
        EXPECT_TRUE(save.data->empty()) << c.text;
        ASSERT_EQ(log_.size(), 1u) << c.text;
        EXPECT_NE(log_[0].find("damaged slot set aside"), std::string::npos) << log_[0];
        EXPECT_FALSE(fsys::exists(slotFile("damaged.json"))) << c.text;
    }
    // Each damaged file is kept, none overwritten.
    EXPECT_EQ(readFile(slotFile("damaged.json.bad")), "{\"k\": 1,");
    // The second copy finds .bad taken and moves on to .bad2, so earlier evidence survives.
    EXPECT_EQ(readFile(slotFile("damaged.json.bad2")), "[1, 2]");
    EXPECT_TRUE(fsys::exists(slotFile("damaged.json.bad3")));
}

TEST_F(FlxSaveTest, SanitisesNamesAndPaths) {
    struct Case {
        const char* name;
        const char* path;
        const char* file;  // relative to the storage folder
    } cases[] = {
        {"../../evil", "", "..-..-evil.json"},
        {"..", "", "--.json"},
        {"a/b\\c", "x/../y", "x/y/a-b-c.json"},
        {"ok", "/abs/../../up", "abs/up/ok.json"},
        {"tab\tname", "./p", "p/tab-name.json"},
    };
    // In a name, separators and control characters become dashes, so "../../evil" stays one file
    // name, and a bare ".." becomes "--". In a path, "." and ".." segments are dropped without
    // stepping up: "/abs/../../up" ends as abs/up.
    for (const Case& c : cases) {
        FlxSave save;
        ASSERT_TRUE(save.bind(c.name, c.path)) << c.name;
        EXPECT_EQ(save.getFilePath(), (root_ / "Studio" / "Game" / c.file).string()) << c.name;
        ASSERT_TRUE(save.flush());
    }
    FlxSave empty;
    EXPECT_FALSE(empty.bind(""));
    EXPECT_FALSE(empty.getIsBound());
    // Nothing was written outside the storage folder.
    EXPECT_EQ(std::distance(fsys::directory_iterator(root_), fsys::directory_iterator()), 1);
}

TEST_F(FlxSaveTest, ScriptsReachDataByName) {
    platform::registerClasses();
    auto save = std::make_shared<FlxSave>();
    Value self(save);
    auto bound = rt::callMethod(self, "bind", {Value("script"), Value("mods")});
    ASSERT_TRUE(bound.ok()) << rt::describe(bound, "FlxSave", "bind");
    EXPECT_EQ(bound.value, Value(true));
    // The path first reads the data field, then sets score as a key in that map. The next line
    // reads it from the C++ side to prove both see one map, not a copy.
    EXPECT_TRUE(rt::setPath(self, "data.score", Value(120)));
    EXPECT_EQ(save->data->get("score"), Value(120));
    EXPECT_TRUE(rt::getPath(self, "data.missing").isNull());
    EXPECT_EQ(rt::getField(self, "isBound"), Value(true));
    ASSERT_TRUE(rt::callMethod(self, "flush", {}).ok());
    EXPECT_EQ(readFile(slotFile("mods/script.json")), "{\"score\":120}");
}

TEST_F(FlxSaveTest, BindingRemovesTheSlotsStaleTemporaryFiles) {
    // A process that has ended: its pid names the temporaries a killed writer would leave.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffered output the child inherited from the test process.
    // The parent must also reap it, since an unreaped child keeps its pid in use and would not
    // count as gone.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child), live = std::to_string(::getpid());
    writeFile(slotFile("slot.json"), "{\"k\":1}");
    // The names consist of the slot file, the writer's pid and a number. Only the first two pair
    // this slot with a dead pid; the others differ by a live pid, another slot, or a pid part that
    // is not a number.
    for (const std::string& name : {".slot.json.tmp." + dead + ".0", ".slot.json.tmp." + dead + ".17",
                                    ".slot.json.tmp." + live + ".3", ".other.json.tmp." + dead + ".0",
                                    std::string(".slot.json.tmp.abc.1")})
        writeFile(slotFile(name), "partial");
    FlxSave save;
    ASSERT_TRUE(save.bind("slot"));
    EXPECT_EQ(save.data->get("k"), Value(1));
    EXPECT_FALSE(fsys::exists(slotFile(".slot.json.tmp." + dead + ".0")));
    EXPECT_FALSE(fsys::exists(slotFile(".slot.json.tmp." + dead + ".17")));
    // A live writer's file, another slot's and names not of our making stay.
    EXPECT_TRUE(fsys::exists(slotFile(".slot.json.tmp." + live + ".3")));
    EXPECT_TRUE(fsys::exists(slotFile(".other.json.tmp." + dead + ".0")));
    EXPECT_TRUE(fsys::exists(slotFile(".slot.json.tmp.abc.1")));
    // Both removals are summed up in one log line rather than one each.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("removed 2 temporary file(s)"), std::string::npos) << log_[0];
}

TEST_F(FlxSaveTest, ASlotThatIsNotARegularFileStaysUnboundAtOnce) {
    // mkfifo does not create parent folders, so the storage folder must exist first.
    fsys::create_directories(slotFile(""));
    ASSERT_EQ(::mkfifo(slotFile("fifo.json").c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero never
    // reaches its end. The type must therefore be checked before any read, and through the link,
    // whose target is a device.
    fsys::create_symlink("/dev/zero", slotFile("zero.json"));
    for (const char* name : {"fifo", "zero"}) {
        log_.clear();
        FlxSave save;
        EXPECT_FALSE(save.bind(name)) << name;
        EXPECT_FALSE(save.getIsBound()) << name;
        ASSERT_EQ(log_.size(), 1u) << name;
        EXPECT_NE(log_[0].find("not a regular file"), std::string::npos) << log_[0];
    }
}

TEST_F(FlxSaveTest, ByNameMembersRefuseTheGamesOwnSlotsWhileTheGamesCallsWork) {
    platform::registerClasses();
    FlxSave::reserveSlot("game-own", "slots");
    // The game binds and writes its slot directly.
    auto own = std::make_shared<FlxSave>();
    ASSERT_TRUE(own->bind("game-own", "slots"));
    own->data->set("kept", Value(1));
    ASSERT_TRUE(own->flush());
    const std::string stored = readFile(slotFile("slots/game-own.json"));
    ASSERT_EQ(stored, "{\"kept\":1}");

    // A script's own save object may not bind it, however the folder is spelt.
    auto mine = std::make_shared<FlxSave>();
    // Each spelling reduces to the folder slots: dot segments go, and a backslash counts as a
    // separator. The refusal must compare the reduced form, or a respelt path would reach the same
    // file.
    for (const char* path : {"slots", "./slots/", "\\slots", "../slots"}) {
        SCOPED_TRACE(path);
        // A plain try block is used so that the message can be checked too; reaching the line
        // after the call means nothing was thrown.
        try {
            rt::callMethod(Value(mine), "bind", {Value("game-own"), Value(path)});
            ADD_FAILURE() << "bound";
        } catch (const rt::ScriptError& e) {
            EXPECT_STREQ(e.what(), "FlxSave.bind: refused: [game-own] in [slots] is one of the game's own save slots");
        }
        EXPECT_FALSE(mine->getIsBound());
    }
    // Nor write, rebind, erase, close or destroy the game's object, nor FlxG.save even unbound.
    const auto shared = flixel::FlxG::save;
    // A fresh, unbound object stands in for the shared save, to show that refusal there depends on
    // which object it is and not on its slot. The old pointer is put back after the loop, as
    // FlxG::save is static.
    flixel::FlxG::save = std::make_shared<FlxSave>();
    for (const Value& target : {Value(own), Value(flixel::FlxG::save)}) {
        for (const char* member : {"flush", "erase", "close", "destroy"})
            EXPECT_THROW(rt::callMethod(target, member, {}), rt::ScriptError) << member;
        EXPECT_THROW(rt::callMethod(target, "bind", {Value("elsewhere")}), rt::ScriptError);
        // Replacing the whole data map is refused as well, since a later flush by the game would
        // store the script's map.
        EXPECT_THROW(rt::setField(target, "data", Value(std::make_shared<rt::ValueMap>())), rt::ScriptError);
    }
    flixel::FlxG::save = shared;
    EXPECT_TRUE(own->getIsBound());
    EXPECT_EQ(own->data->get("kept"), Value(1));
    EXPECT_EQ(readFile(slotFile("slots/game-own.json")), stored);
    EXPECT_FALSE(fsys::exists(slotFile("elsewhere.json")));

    // Another name in that folder, or that name in another folder, is the script's to use.
    for (const auto& [name, path] : {std::pair{"game-own", "mods"}, std::pair{"other", "slots"}}) {
        auto slot = std::make_shared<FlxSave>();
        ASSERT_EQ(rt::callMethod(Value(slot), "bind", {Value(name), Value(path)}).value, Value(true));
        ASSERT_TRUE(rt::setPath(Value(slot), "data.x", Value(2)));
        EXPECT_EQ(rt::callMethod(Value(slot), "flush", {}).value, Value(true));
        EXPECT_EQ(readFile(slotFile(std::string(path) + "/" + name + ".json")), "{\"x\":2}");
    }
}
