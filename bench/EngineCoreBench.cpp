// Engine core frame cost: N solid-fill sprites (default 10,000) in 10 groups spread over three
// cameras, each moved by a ping-pong tween by name and by velocity, stepped headless for 300
// frames; prints the mean and 99th-percentile time of a frame (update + draw commands).
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/tweens/FlxTweenType.h"

using namespace flixel;

int main(int argc, char** argv) {
    int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int frames = 300;
    platform::registerClasses();
    GameHost host;
    auto state = host.game().state();
    std::vector<FlxCameraRef> cams = {FlxG::camera(), std::make_shared<FlxCamera>(), std::make_shared<FlxCamera>()};
    FlxG::cameras->add(cams[1], false);
    FlxG::cameras->add(cams[2], false);
    cams[1]->zoom = 1.5;
    std::vector<std::shared_ptr<FlxTypedGroup<FlxSprite>>> groups;
    for (int g = 0; g < 10; ++g) {
        auto group = std::make_shared<FlxTypedGroup<FlxSprite>>();
        group->setCameras({cams[static_cast<std::size_t>(g % 3)]});
        state->add(group);
        groups.push_back(group);
    }
    for (int i = 0; i < count; ++i) {
        auto s = std::make_shared<FlxSprite>((i * 37) % 1240, (i * 53) % 680);
        s->makeGraphic(32, 32, static_cast<std::int32_t>(0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8)));
        s->velocity->set((i % 7) - 3.0, (i % 5) - 2.0);
        s->angularVelocity = (i % 9) * 10.0;
        TweenOptions opts;
        opts.type = FlxTweenType::PINGPONG;
        FlxTween::tween(rt::Value(s), TweenTargets{{"alpha", 0.2}}, 1 + (i % 4) * 0.5, opts);
        groups[static_cast<std::size_t>(i % 10)]->add(s);
    }
    std::vector<double> ms;
    ms.reserve(frames);
    for (int f = 0; f < frames; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        host.step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    double mean = 0;
    for (double v : ms) mean += v;
    mean /= frames;
    std::sort(ms.begin(), ms.end());
    double p99 = ms[static_cast<std::size_t>(frames * 99 / 100)];
    fmt::print("engine core: {} sprites, 3 cameras, {} frames: mean {:.3f} ms, p99 {:.3f} ms, {} quads, {} draw calls\n",
               count, frames, mean, p99, host.stats().quads, host.stats().drawCalls);
    FlxTween::globalManager()->clear();
    return 0;
}
