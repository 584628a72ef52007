// Sound (openfl.media.Sound): a loaded sound that FlxSound plays: the decoded-on-demand data of
// one Ogg Vorbis file. fromFile reads a disk path relative to the working directory (confined
// to it); fromAsset loads an asset id through the asset registry and its sound cache.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/SoundData.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class Sound : public rt::Object {
    RT_CLASS(Sound, "openfl.media.Sound")
    // An empty sound (no data; plays as silence of length 0).
    Sound() = default;
    explicit Sound(std::shared_ptr<backend::SoundData> data) : data_(std::move(data)) {}

    // The Ogg Vorbis file at [path], relative to the working directory; null (one log line)
    // when the path leaves it, the file is missing or does not decode.
    static std::shared_ptr<Sound> fromFile(std::string_view path);
    // The sound of asset [id], from openfl's asset cache when [useCache] and it is there; a
    // fresh load is cached when [useCache]. Null (one log line) when unknown or undecodable.
    static std::shared_ptr<Sound> fromAsset(std::string_view id, bool useCache = true);

    // Length in milliseconds (0 when empty).
    double length() const { return data_ ? data_->lengthMs() : 0; }
    // The loaded data: format, length and, decoded on first use and then kept, the samples as
    // interleaved signed 16-bit values (waveforms read them). Null when empty.
    const std::shared_ptr<backend::SoundData>& data() const { return data_; }
    // Drops the data.
    void close() { data_.reset(); }

private:
    std::shared_ptr<backend::SoundData> data_;
};

}  // namespace openfl
