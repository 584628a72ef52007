// Drives a mod script on a headless gameplay screen with fuzzed input, as a hostile mod would.
// The first byte of an input picks what the rest of it is ('L', 'B', 'H', 'C'; any other byte
// picks by its value modulo 4):
//   L  Lua text: the script file, loaded by the screen like a mod's script, then every hook is
//      called and a few frames run (the timers and tweens it started);
//   B  a Lua chunk: the rest, compiled as Lua text (or a fixed chunk when it does not compile),
//      dumped as string.dump does and changed at fuzzed places, loaded as the script file and
//      by a script through load();
//   H  a Haxe-syntax snippet, which a script runs through runHaxeCode;
//   C  host functions called with fuzzed arguments: a script calls the functions the fuzzer
//      picks among the ones its state has, with arguments it builds (nil, booleans, edge
//      numbers, words the host functions look up, fuzzed text, lists and tables).
// The inputs play on a gameplay screen on a small chart, made anew every kInputsPerScreen inputs
// and whenever a script left it (so an input may meet what earlier ones left on the screen;
// each input's scripts are closed after it), in a scratch game folder made once
// under TMPDIR (the assets and manifests of the run folder VELDOR_FUZZ_RUN_DIR names, else of
// this build's, hard-linked, else copied), so scripts only ever reach that copy. The script's time and memory are held short (the watchdog's limits), so
// a loop ends in a script error well before the fuzzer's own timeout. The target changes the
// working folder: give libFuzzer absolute folders (scripts/fuzz does).
#include <lua.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/llua/State.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/manifest/ManifestRules.h"
#include "source/gameplay/PlayState.h"
#include "source/input/PlayerSettings.h"
#include "source/scripting/TunekoLua.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/GameClasses.h"
#include "source/shell/ManifestResources.h"
#include "source/shell/Paths.h"
#include "source/song/StageData.h"

// The script limits (time, memory) where the build has them.
#if __has_include("platform/llua/Watchdog.h")
#include "platform/hscript/Interp.h"
#include "platform/llua/Watchdog.h"
#define VELDOR_FUZZ_SCRIPT_LIMITS 1
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kMod = "fuzz";
constexpr std::size_t kMaxHostCalls = 24;
constexpr std::size_t kMaxArguments = 6;
constexpr std::size_t kMaxBytecodeChanges = 8;
constexpr int kFramesAfterHooks = 3;
constexpr int kInputsPerScreen = 32;
// A script call or snippet run stops after this long, and a script state's heap is held to
// this many bytes: a loop or a growing table is a script error well inside a second.
constexpr double kScriptSeconds = 0.25;
constexpr std::size_t kScriptMemory = std::size_t{64} << 20;

// The hooks a gameplay screen calls, with arguments of the kinds it passes.
const std::vector<std::pair<const char*, rt::Array>>& hooks() {
    static const std::vector<std::pair<const char*, rt::Array>> list = {
        {"onCreatePost", {}},
        {"onStartCountdown", {}},
        {"onCountdownTick", {rt::Value(0)}},
        {"onSongStart", {}},
        {"onUpdate", {rt::Value(1.0 / 60)}},
        {"onUpdatePost", {rt::Value(1.0 / 60)}},
        {"onStepHit", {}},
        {"onBeatHit", {}},
        {"onSectionHit", {}},
        {"onEvent", {rt::Value("Hey!"), rt::Value("1"), rt::Value("2")}},
        {"goodNoteHit", {rt::Value(0), rt::Value(1), rt::Value(""), rt::Value(false)}},
        {"opponentNoteHit", {rt::Value(0), rt::Value(2), rt::Value(""), rt::Value(true)}},
        {"noteMiss", {rt::Value(0), rt::Value(3), rt::Value(""), rt::Value(false)}},
        {"noteMissPress", {rt::Value(1)}},
        {"onKeyPress", {rt::Value(0)}},
        {"onKeyRelease", {rt::Value(0)}},
        {"onPause", {}},
        {"onResume", {}},
        {"onMoveCamera", {rt::Value("dad")}},
        {"onGameOver", {}},
        {"onEndSong", {}},
    };
    return list;
}

// Words the host functions look objects, fields, classes, files and slots up by.
const char* const kWords[] = {
    "", "0", "1", "-1", "boyfriend", "dad", "gf", "camGame", "camHUD", "camOther", "fuzz", "fuzz2",
    "fuzz.x", "fuzz.scale.x", "boyfriend.x", "dad.animation.curAnim.name", "gf.visible", "health",
    "songLength", "notes", "unspawnNotes", "playerStrums", "opponentStrums", "strumLineNotes.members",
    "members[0].x", "PlayState", "flixel.FlxG", "ClientPrefs", "Conductor", "Paths", "TunekoLua",
    "flixel.text.FlxText", "alpha", "angle", "x", "y", "color", "scale", "linear", "quadInOut",
    "elasticOut", "images/fuzz", "characters/bf", "idle", "singLEFT", "hey", "data/fuzz.json",
    "mods/fuzz/note.txt", "note.txt", "fuzzslot", "tuneko", "../x", "/tmp/x", "a.b.c.d.e", "[0]",
    "Hey!", "Change Character", "Play Animation", "default", "vcr.ttf", "center", "left", "#FF0000",
    "FF00FF00", "0xFF00FF", "ENTER", "SPACE", "left", "up", "fuzzShader", "iTime", "static",
};

const double kNumbers[] = {
    0, 1, -1, 0.5, 2, 100, 1280, -0.0, std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 1e308, -1e308,
    2147483647, -2147483648.0, 4294967296.0, 9007199254740993.0, 1e-320, 1e9, 65536,
};

// Reads an input's bytes from the front as the choices of a run; past the end every choice is 0.
class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t left() const { return size_ - at_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool flag() { return (byte() & 1) != 0; }
    std::uint32_t word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i) w = (w << 8) | byte();
        return w;
    }
    // A whole number in [lo, hi].
    template <class T>
    T inRange(T lo, T hi) {
        const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
        const std::uint32_t w = span <= 256 ? byte() : word();
        return static_cast<T>(static_cast<std::uint64_t>(lo) + (span == 0 ? w : w % span));
    }
    double anyDouble() {
        std::uint64_t bits = (static_cast<std::uint64_t>(word()) << 32) | word();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[inRange<std::size_t>(0, N - 1)];
    }
    // Up to [max] bytes: a length byte, then that many bytes.
    std::string text(std::size_t max) {
        const std::size_t n = std::min<std::size_t>(inRange<std::size_t>(0, max), left());
        std::string out(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return out;
    }
    std::string rest() { return text(left()); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct World {
    fs::path root;
    std::unique_ptr<flixel::GameHost> host;
};

// Links (else copies) the build's [folder] into the scratch game folder.
void shareFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
    if (!ec) return;
    fs::remove_all(to, ec);
    fs::copy(from, to, fs::copy_options::recursive);
}

World* makeWorld() {
    auto* w = new World;
    w->root = fs::temp_directory_path() / ("veldor-fuzz-lua-" + std::to_string(::getpid()));
    fs::remove_all(w->root);
    fs::create_directories(w->root / "mods" / kMod / "input");
    const char* runDir = std::getenv("VELDOR_FUZZ_RUN_DIR");
    for (const char* folder : {"assets", "manifest"})
        shareFolder(fs::path(runDir && *runDir ? runDir : VELDOR_RUN_DIR) / folder, w->root / folder);
    fs::current_path(w->root);
    std::atexit([] {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(fs::temp_directory_path() / ("veldor-fuzz-lua-" + std::to_string(::getpid())), ec);
    });

    platform::registerClasses();
    registerGameClasses();
#ifdef VELDOR_FUZZ_SCRIPT_LIMITS
    llua::limits().callSeconds = kScriptSeconds;
    llua::limits().memoryBytes = kScriptMemory;
    hscript::Interp::runSecondsLimit() = kScriptSeconds;
#else
    (void)kScriptSeconds;
    (void)kScriptMemory;
#endif
    auto options = lime::EngineOptions::headless();
    options.saveRoot = (w->root / "save").string();
    w->host = std::make_unique<flixel::GameHost>(options);
    flixel::FlxG::save = std::make_shared<flixel::FlxSave>();
    flixel::FlxG::save->bind("tuneko");
    ClientPrefs::reset();
    PlayerSettings::init();
    lime::Assets::reset();
    ManifestResources::init(rt::Value());
    for (std::string_view library : rt::manifest::kLibraries) lime::Assets::loadLibrary(library);
    return w;
}

World& world() {
    static World* w = makeWorld();
    return *w;
}

// A chart of two short sections for the built-in song "tutorial", a note in each.
rt::MapRef smallChart() {
    auto notes = std::make_shared<rt::Array>();
    for (double at : {600.0, 3000.0}) {
        auto section = std::make_shared<rt::ValueMap>();
        section->set("sectionNotes", rt::Value::array({rt::Value::array({rt::Value(at), rt::Value(0), rt::Value(0)})}));
        section->set("mustHitSection", true);
        section->set("sectionBeats", 4);
        notes->push_back(section);
    }
    auto song = std::make_shared<rt::ValueMap>();
    song->set("song", "tutorial");
    song->set("bpm", 100);
    song->set("speed", 1);
    song->set("needsVoices", true);
    song->set("notes", notes);
    song->set("events", rt::Value::array());
    song->set("player1", "bf");
    song->set("player2", "dad");
    song->set("gfVersion", "gf");
    song->set("stage", "stage");
    return song;
}

void showAtOnce(const flixel::FlxStateRef& screen) {
    flixel::FlxTransitionableState::skipNextTransOut = true;
    flixel::FlxG::switchState(screen);
    world().host->step();
}

// A new gameplay screen, created and run for one frame.
std::shared_ptr<PlayState> newScreen() {
    showAtOnce(std::make_shared<flixel::FlxState>());
    PlayState::reset();
    TunekoLua::hscript = nullptr;
    Paths::currentModDirectory = kMod;
    PlayState::SONG = smallChart();
    StageData::loadDirectory(PlayState::SONG);
    Paths::setCurrentLevel("shared");
    StageData::forceNextDirectory.reset();
    auto screen = std::make_shared<PlayState>();
    showAtOnce(screen);
    return screen;
}

// The gameplay screen for the next input: the current one, unless a script left it or it has
// served kInputsPerScreen inputs.
std::shared_ptr<PlayState> screenForInput() {
    static int served = 0;
    auto screen = std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state());
    if (!screen || flixel::FlxG::game()->hasPendingSwitch() || ++served > kInputsPerScreen) {
        served = 1;
        screen = newScreen();
    }
    return screen;
}

// Every script of [screen] gets onDestroy and is taken out and closed.
void closeScripts(PlayState& screen) {
    if (!screen.luaArray) return;
    const rt::Array scripts = *screen.luaArray;
    for (const rt::Value& v : scripts) {
        auto script = v.asObjectOf<TunekoLua>();
        if (!script) continue;
        script->call("onDestroy");
        screen.takeOutLuaScript(script);
        script->stop();
    }
}

std::string writeScript(const std::string& name, const std::string& bytes) {
    const std::string path = std::string("mods/") + kMod + "/input/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

// Every hook, then a few frames.
void runHooks(PlayState& screen) {
    for (const auto& [name, args] : hooks()) {
        if (flixel::FlxG::state().get() != &screen) break;  // a hook left the screen
        screen.callOnLuas(name, args);
    }
    for (int i = 0; i < kFramesAfterHooks; ++i) world().host->step();
}

// [source] compiled and dumped (as string.dump does); empty when it does not compile.
std::string dumpChunk(const std::string& source) {
    lua_State* L = luaL_newstate();
    if (L == nullptr) return {};
    std::string out;
    if (luaL_loadbuffer(L, source.data(), source.size(), "=fuzz") == 0) {
        lua_dump(
            L,
            [](lua_State*, const void* p, std::size_t n, void* ud) {
                static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
                return 0;
            },
            &out);
    }
    lua_close(L);
    return out;
}

void fuzzSource(const std::string& text) {
    auto screen = screenForInput();
    screen->loadLuaScript(writeScript("script.lua", text));
    runHooks(*screen);
}

void fuzzBytecode(Choices& in) {
    const bool throughLoad = in.flag();
    const std::size_t changes = in.inRange<std::size_t>(0, kMaxBytecodeChanges);
    std::vector<std::pair<std::uint32_t, std::uint8_t>> edits;
    for (std::size_t i = 0; i < changes; ++i)
        edits.emplace_back(in.word(), in.byte());
    std::string chunk = dumpChunk(in.rest());
    if (chunk.empty())
        chunk = dumpChunk("local t = {} for i = 1, 8 do t[i] = i * 2 end local s = 0 for _, v in ipairs(t) do "
                          "s = s + v end return function(x) return s + (x or 0) end");
    for (const auto& [at, bits] : edits) chunk[at % chunk.size()] ^= static_cast<char>(bits);

    auto screen = screenForInput();
    if (!throughLoad) {
        screen->loadLuaScript(writeScript("chunk.lua", chunk));
    } else {
        auto script = screen->loadLuaScript(writeScript(
            "load.lua",
            "function onCreatePost() local f = load(fuzzChunk) if f then local g = f() if type(g) == 'function' "
            "then g(1) end end end\n"
            "function onUpdate() local f = loadstring(fuzzChunk) if f then f() end end\n"));
        script->set("fuzzChunk", rt::Value(chunk));
    }
    runHooks(*screen);
}

void fuzzSnippet(const std::string& snippet) {
    auto screen = screenForInput();
    auto script = screen->loadLuaScript(writeScript(
        "snippet.lua", "function onCreatePost() debugPrint(tostring(runHaxeCode(fuzzSnippet))) end\n"
                       "function onUpdate() runHaxeCode(fuzzSnippet) end\n"));
    script->set("fuzzSnippet", rt::Value(snippet));
    runHooks(*screen);
}

rt::Value argument(Choices& in, int depth = 0) {
    switch (in.inRange<int>(0, depth < 2 ? 8 : 6)) {
        case 0: return rt::Value();
        case 1: return rt::Value(in.flag());
        case 2: return rt::Value(in.inRange<std::int32_t>(-3, 40));
        case 3: return rt::Value(in.pick(kNumbers));
        case 4: return rt::Value(in.anyDouble());
        case 5: return rt::Value(std::string(in.pick(kWords)));
        case 6: return rt::Value(in.text(64));
        case 7: {
            rt::Array items;
            const int n = in.inRange<int>(0, 4);
            for (int i = 0; i < n; ++i) items.push_back(argument(in, depth + 1));
            return rt::Value::array(std::move(items));
        }
        default: {
            rt::Value table = rt::Value::map();
            const int n = in.inRange<int>(0, 3);
            for (int i = 0; i < n; ++i) table.asMap()->set(in.pick(kWords), argument(in, depth + 1));
            return table;
        }
    }
}

void fuzzHostCalls(Choices& in) {
    auto screen = screenForInput();
    auto script = screen->loadLuaScript(
        writeScript("calls.lua", "function fuzzCall(name, ...) local f = _G[name] if type(f) == 'function' then "
                                 "return f(...) end end\n"));
    if (!script->lua) return;
    std::vector<std::string> names;
    if (auto* record = llua::detail::record(script->lua))
        for (const auto& entry : record->callbacks) names.push_back(entry.first);
    if (names.empty()) return;
    std::sort(names.begin(), names.end());
    for (std::size_t i = 0; i < kMaxHostCalls && in.left() > 0; ++i) {
        if (flixel::FlxG::state() != screen || !script->lua) break;
        rt::Array args{rt::Value(names[in.inRange<std::size_t>(0, names.size() - 1)])};
        const std::size_t count = in.inRange<std::size_t>(0, kMaxArguments);
        for (std::size_t a = 0; a < count; ++a) args.push_back(argument(in));
        script->call("fuzzCall", args);
        if (in.inRange<int>(0, 7) == 0) world().host->step();
    }
    runHooks(*screen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    world();
    const std::uint8_t mode = data[0];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    Choices in(data + 1, size - 1);
    switch (mode == 'L' ? 0 : mode == 'B' ? 1 : mode == 'H' ? 2 : mode == 'C' ? 3 : mode % 4) {
        case 0: fuzzSource(rest); break;
        case 1: fuzzBytecode(in); break;
        case 2: fuzzSnippet(rest); break;
        default: fuzzHostCalls(in); break;
    }
    if (auto screen = std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state())) closeScripts(*screen);
    return 0;
}
