// The chart editor's Chart tab: the metronome's tempo and offset, the volumes and mutes of the two
// tracks, the hit-sound switches and the warnings switch, and the editor's saved preferences in
// the main save slot. The waveform, metronome, vortex, auto-scroll and wheel-snap preferences
// have boxes that are built from the slot but never shown, so they keep their saved values.
#include "source/editors/ChartingState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "source/editors/EditorWidgets.h"

namespace editors {

namespace {

rt::MapRef slot() { return flixel::FlxG::save ? flixel::FlxG::save->data : nullptr; }

// Writes false under [key] when the slot holds nothing there.
void defaultFalse(std::string_view key) {
    if (auto data = slot(); data && data->get(key).isNull()) data->set(key, rt::Value(false));
}

// The saved value of [key] taken as a boolean.
bool saved(std::string_view key) {
    const auto data = slot();
    if (!data) return false;
    const rt::Value v = data->get(key);
    if (v.isBool()) return v.asBool();
    return v.isNumber() && v.toFloat() != 0;
}

void store(std::string_view key, bool value) {
    if (auto data = slot()) data->set(key, rt::Value(value));
}

// A check box bound to the saved [key], which is given false first when absent.
std::shared_ptr<flixel::FlxUICheckBox> boundBox(double x, double y, const std::string& label, std::string_view key,
                                                std::function<void()> onClick = nullptr) {
    defaultFalse(key);
    auto box = std::make_shared<flixel::FlxUICheckBox>(x, y, rt::Value(), rt::Value(), label, 100, rt::Value(),
                                                       std::move(onClick));
    box->checked = saved(key);
    return box;
}

}  // namespace

void ChartingState::addChartUI() {
    auto tab = std::make_shared<flixel::FlxUI>(rt::Value(), rt::Value(UI_box));
    tab->name = "Chart";
    // The waveform reads these two keys directly; they get their defaults before anything else.
    defaultFalse("chart_waveformInst");
    defaultFalse("chart_waveformVoices");

    const std::weak_ptr<ChartingState> weak = std::static_pointer_cast<ChartingState>(shared_from_this());
    const auto& music = flixel::FlxG::sound->music;

    waveformUseInstrumental = boundBox(10, 90, "Waveform for Instrumental", "chart_waveformInst");
    waveformUseVoices = boundBox(10 + 120, 90, "Waveform for Voices", "chart_waveformVoices");
    mouseScrollingQuant = boundBox(10, 200, "Mouse Scrolling Quantization", "mouseScrollingQuant");
    check_vortex = boundBox(10, 160, "Vortex Editor (BETA)", "chart_vortex");

    check_warnings = boundBox(10, 120, "Ignore Progress Warnings", "ignoreWarnings", [weak] {
        auto s = weak.lock();
        if (!s) return;
        store("ignoreWarnings", s->check_warnings->checked.get());
        s->ignoreWarnings = saved("ignoreWarnings");
    });

    check_mute_inst = std::make_shared<flixel::FlxUICheckBox>(10, 310, rt::Value(), rt::Value(),
                                                              "Mute Instrumental (in editor)", 100, rt::Value(), [weak] {
        auto s = weak.lock();
        if (!s) return;
        // The volume stepper is left as it is: unmuting plays at full volume.
        if (auto& m = flixel::FlxG::sound->music) m->setVolume(s->check_mute_inst->checked.get() ? 0 : 1);
    });
    check_mute_inst->checked = false;

    metronome = boundBox(10, 15, "Metronome Enabled", "chart_metronome");
    metronomeStepper = std::make_shared<flixel::FlxUINumericStepper>(15, 55, 5, _song->get("bpm").toFloat(), 1, 1500, 1);
    metronomeStepper->value = _song->get("bpm").toFloat();
    metronomeOffsetStepper = std::make_shared<flixel::FlxUINumericStepper>(metronomeStepper->x.get() + 100,
                                                                           metronomeStepper->y.get(), 25, 0, 0, 1000, 1);
    blockPressWhileTypingOnStepper.push_back(metronomeStepper);
    blockPressWhileTypingOnStepper.push_back(metronomeOffsetStepper);

    disableAutoScrolling = boundBox(metronome->x.get() + 120, metronome->y.get(), "Disable Autoscroll (Not Recommended)",
                                    "chart_noAutoScroll");

    instVolume = std::make_shared<flixel::FlxUINumericStepper>(metronomeStepper->x.get(), 270, 0.1, 1, 0, 1, 1);
    instVolume->value = music ? music->getVolume() : 1;
    instVolume->name = "inst_volume";
    blockPressWhileTypingOnStepper.push_back(instVolume);

    voicesVolume = std::make_shared<flixel::FlxUINumericStepper>(instVolume->x.get() + 100, instVolume->y.get(), 0.1, 1,
                                                                 0, 1, 1);
    voicesVolume->value = vocals ? vocals->getVolume() : 1;
    voicesVolume->name = "voices_volume";
    blockPressWhileTypingOnStepper.push_back(voicesVolume);

    auto muteVocals = std::make_shared<flixel::FlxUICheckBox>(check_mute_inst->x.get() + 120, check_mute_inst->y.get(),
                                                              rt::Value(), rt::Value(), "Mute Vocals (in editor)", 100);
    muteVocals->checked = false;
    const std::weak_ptr<flixel::FlxUICheckBox> muteBox = muteVocals;
    muteVocals->callback = [weak, muteBox] {
        auto s = weak.lock();
        auto box = muteBox.lock();
        if (s && box && s->vocals) s->vocals->setVolume(box->checked.get() ? 0 : 1);
    };

    playSoundBf = boundBox(check_mute_inst->x.get(), muteVocals->y.get() + 30, "Play Sound (Boyfriend notes)",
                           "chart_playSoundBf", [weak] {
                               if (auto s = weak.lock()) store("chart_playSoundBf", s->playSoundBf->checked.get());
                           });
    playSoundDad = boundBox(check_mute_inst->x.get() + 120, playSoundBf->y.get(), "Play Sound (Opponent notes)",
                            "chart_playSoundDad", [weak] {
                                if (auto s = weak.lock()) store("chart_playSoundDad", s->playSoundDad->checked.get());
                            });

    tab->add(widgets::labelAbove(instVolume->x.get(), instVolume->y.get(), "Inst Volume", widgets::kChartLabelGap));
    tab->add(
        widgets::labelAbove(voicesVolume->x.get(), voicesVolume->y.get(), "Voices Volume", widgets::kChartLabelGap));
    tab->add(metronomeStepper);
    tab->add(metronomeOffsetStepper);
    tab->add(instVolume);
    tab->add(voicesVolume);
    tab->add(check_mute_inst);
    tab->add(muteVocals);
    tab->add(check_warnings);
    tab->add(playSoundBf);
    tab->add(playSoundDad);
    UI_box->addGroup(tab);
}

}  // namespace editors
