// The chart editor's waveform: peaks of the instrumental and/or the vocals over the shown
// section, one row per pixel row of the grid, drawn in blue behind the notes. What is shown
// follows the saved preferences "chart_waveformInst" and "chart_waveformVoices"; the picture is
// rebuilt only when the section, the grid or the audio changes.
#include "source/editors/ChartingState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/backend/SoundData.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/geom/Rectangle.h"
#include "platform/openfl/media/Sound.h"
#include "source/song/Conductor.h"

namespace editors {

namespace {

// The four peak lists: left negative magnitudes, left positive, right negative, right positive.
using Peaks = std::array<std::vector<double>, 4>;

bool savedFlag(std::string_view key) {
    if (!flixel::FlxG::save || !flixel::FlxG::save->data) return false;
    const rt::Value v = flixel::FlxG::save->data->get(key);
    return v.isBool() && v.asBool();
}

// The decoded data behind [buffer]: an openfl Sound or a FlxSound; null for anything else.
std::shared_ptr<backend::SoundData> soundDataOf(const rt::Value& buffer) {
    if (auto sound = buffer.asObjectOf<openfl::Sound>()) return sound->data();
    if (auto track = buffer.asObjectOf<flixel::FlxSound>()) return track->getSoundData();
    return nullptr;
}

Peaks fromValue(const rt::ArrayRef& array) {
    Peaks peaks;
    if (!array) return peaks;
    for (std::size_t c = 0; c < 2 && c < array->size(); ++c) {
        const rt::Value& channel = (*array)[c];
        if (!channel.isArray()) continue;
        for (std::size_t k = 0; k < 2 && k < channel.asArray()->size(); ++k) {
            const rt::Value& list = (*channel.asArray())[k];
            if (!list.isArray()) continue;
            for (const rt::Value& v : *list.asArray()) peaks[c * 2 + k].push_back(v.toFloat());
        }
    }
    return peaks;
}

rt::ArrayRef toValue(const Peaks& peaks) {
    rt::Array channels;
    for (std::size_t c = 0; c < 2; ++c) {
        rt::Array pair;
        for (std::size_t k = 0; k < 2; ++k) {
            rt::Array list;
            list.reserve(peaks[c * 2 + k].size());
            for (double v : peaks[c * 2 + k]) list.emplace_back(v);
            pair.push_back(rt::Value::array(std::move(list)));
        }
        channels.push_back(rt::Value::array(std::move(pair)));
    }
    return std::make_shared<rt::Array>(std::move(channels));
}

rt::ArrayRef emptyPeaks() {
    const auto zero = [] { return rt::Value::array({rt::Value::array({rt::Value(0.0)}), rt::Value::array({rt::Value(0.0)})}); };
    return std::make_shared<rt::Array>(rt::Array{zero(), zero()});
}

// One 16-bit sample as the waveform reads it: the unsigned little-endian value at sample slot
// [slot] (0 past the end), folded to a signed value over 65535.
double sampleAt(const std::vector<std::int16_t>& samples, std::int64_t slot) {
    if (slot < 0 || slot >= static_cast<std::int64_t>(samples.size())) return 0;
    double u = static_cast<std::uint16_t>(samples[static_cast<std::size_t>(slot)]);
    if (u > 32767.5) u -= 65535;
    return u / 65535;
}

// Adds the peak rows of [data] between [startMs] and [endMs] to [peaks]: a row closes at every
// frame index that is a multiple of the frames per row, counted from the start of the sound, and
// at most [steps] + 1 rows are made. [byteCount] bounds the scan as the sample buffer's size in
// bytes.
void scanPeaks(const backend::SoundData& data, double byteCount, double startMs, double endMs, double multiply,
               double steps, Peaks& peaks) {
    const double khz = data.sampleRate() / 1000.0;
    const int channels = data.channels();
    const std::vector<std::int16_t>& samples = data.samples();
    std::int64_t index = static_cast<std::int64_t>(std::trunc(startMs * khz));
    const double frames = (endMs - startMs) * khz;
    const double perRow = frames / steps;
    const double nReal = std::trunc(perRow);
    // Without a whole frame per row no row ever closes: the scan would change nothing.
    if (!(nReal >= 1)) return;
    const auto n = static_cast<std::int64_t>(std::min(nReal, 9.0e15));
    const auto limit = static_cast<std::int64_t>(std::ceil(byteCount - 1));
    const std::int64_t slotsEnd = static_cast<std::int64_t>(samples.size());

    std::size_t row = 0;
    double lmin = 0, lmax = 0, rmin = 0, rmax = 0;
    const auto closeRow = [&] {
        ++row;
        const double left[2] = {std::abs(lmin) * multiply, lmax * multiply};
        const double right[2] = {channels > 1 ? std::abs(rmin) * multiply : left[0],
                                 channels > 1 ? rmax * multiply : left[1]};
        const double values[4] = {left[0], left[1], right[0], right[1]};
        for (std::size_t k = 0; k < 4; ++k) {
            auto& list = peaks[k];
            if (list.size() < row) list.push_back(values[k]);
            else list[row - 1] += values[k];
        }
        lmin = lmax = rmin = rmax = 0;
    };

    while (index < limit) {
        if (index >= 0) {
            const std::int64_t slot = index * channels;
            if (slot >= slotsEnd) {
                // Past the sound's end every sample reads 0: only the row ends remain, each
                // closing an empty row. Jump to the next one.
                const std::int64_t next = ((index + n - 1) / n) * n;
                if (next >= limit) break;
                index = next;
            } else {
                const double l = sampleAt(samples, slot);
                if (l < 0 && l < lmin) lmin = l;
                if (l > 0 && l > lmax) lmax = l;
                if (channels > 1) {
                    const double r = sampleAt(samples, slot + 1);
                    if (r < 0 && r < rmin) rmin = r;
                    if (r > 0 && r > rmax) rmax = r;
                }
            }
        }
        if (index % n == 0) closeRow();
        ++index;
        if (steps < static_cast<double>(row)) break;
    }
}

}  // namespace

rt::ArrayRef ChartingState::waveformData(const rt::Value& buffer, const rt::Value& bytes, double time, double endTime,
                                         double multiply, rt::ArrayRef array, rt::Value steps) {
    const auto data = soundDataOf(buffer);
    if (!data || data->sampleRate() <= 0 || data->channels() <= 0 || data->samples().empty()) return emptyPeaks();
    const double byteCount =
        bytes.isNumber() ? bytes.toFloat() : static_cast<double>(data->samples().size()) * 2;
    const double rows = steps.isNumber() ? steps.toFloat() : 1280;
    Peaks peaks = fromValue(array);
    scanPeaks(*data, byteCount, time, endTime, multiply, rows, peaks);
    return toValue(peaks);
}

void ChartingState::updateWaveform() {
    if (!waveformSprite || !gridBG) return;
    const int width = GRID_SIZE * 8;
    const int height = static_cast<int>(gridBG->height.get());
    // A grid taller than the largest bitmap (the largest zooms) gets a canvas of 1 / fold of its
    // height, stretched back over it: each canvas row then shows fold grid rows together.
    const int fold = std::max(1, (height + openfl::BitmapData::kMaxSide - 1) / openfl::BitmapData::kMaxSide);
    if (waveformPrinted) {
        // A fresh canvas of its own (never a cached graphic shared with other sprites).
        waveformSprite->makeGraphic(width, std::max((height + fold - 1) / fold, 1), 0x00FFFFFF, true);
        waveformSprite->origin->set(0, 0);
        waveformSprite->scale->set(1, fold);
        if (auto bitmap = waveformSprite->getPixels())
            bitmap->fillRect(std::make_shared<openfl::Rectangle>(0, 0, gridBG->width.get(), gridBG->height.get()),
                             0x00FFFFFFu);
    }
    waveformPrinted = false;

    const bool inst = savedFlag("chart_waveformInst");
    const bool voices = savedFlag("chart_waveformVoices");
    if (!inst && !voices) return;

    wavData = toValue(Peaks{});
    const double steps = std::floor(getSectionBeats() * 4 + 0.5);
    const double start = sectionStartTime();
    const double end = start + Conductor::stepCrochet * steps;
    const rt::Value rows(static_cast<double>(height));
    const auto& music = flixel::FlxG::sound->music;
    if (inst && music && music->getSoundData())
        wavData = waveformData(rt::Value(music), rt::Value(), start, end, 1, wavData, rows);
    if (voices && vocals && vocals->getSoundData())
        wavData = waveformData(rt::Value(vocals), rt::Value(), start, end, 1, wavData, rows);

    const Peaks peaks = fromValue(wavData);
    const double half = width / 2.0;
    const double scale = width / 1.12;
    std::size_t count = 0;
    for (const auto& list : peaks) count = std::max(count, list.size());
    auto bitmap = waveformSprite->getPixels();
    if (bitmap) {
        const auto part = [&](std::size_t k, std::size_t i) {
            const double v = i < peaks[k].size() ? peaks[k][i] : 0;
            return std::clamp(v * scale, -half, half) / 2;
        };
        for (std::size_t i = 0; i < count; ++i) {
            const double lmin = part(0, i), lmax = part(1, i), rmin = part(2, i), rmax = part(3, i);
            bitmap->fillRect(std::make_shared<openfl::Rectangle>(half - (lmin + rmin), static_cast<double>(i / static_cast<std::size_t>(fold)),
                                                                 (lmin + rmin) + (lmax + rmax), 1),
                             0xFF0000FFu);
        }
    }
    waveformPrinted = true;
}

}  // namespace editors
