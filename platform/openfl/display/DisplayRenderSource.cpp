#include "platform/openfl/display/DisplayRenderSource.h"

#include "platform/backend/RenderSource.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/display/DecodeWorkers.h"
#include "platform/openfl/display/Shader.h"

namespace openfl {

namespace {

class DisplayRenderSource : public backend::RenderSource {
public:
    bool texturePixels(backend::TextureHandle texture, backend::TexturePixels& out, bool withPixels) override {
        auto bitmap = BitmapData::fromTextureHandle(texture);
        if (!bitmap || bitmap->isDisposed() || bitmap->width() <= 0 || bitmap->height() <= 0) return false;
        out.solid = bitmap->solidColor(out.solidColor);
        const std::uint8_t* rows = nullptr;
        if (!out.solid && !withPixels && bitmap->uploadRows(rows, out.readyRows, out.bandsDone)) {
            // Still decoding a band at a time: the rows so far, for a renderer filling it in bands.
            out.inBands = true;
            out.premultiplied = out.readyRows > 0 ? rows : nullptr;
        } else if (!out.solid && withPixels) {
            // A decode made ready for upload goes up as it is; anything else as straight pixels.
            out.premultiplied = bitmap->uploadReadyPixels();
            if (!out.premultiplied) out.argb = bitmap->pixelData().data();
        } else if (!out.solid && bitmap->hasPixels()) {
            out.argb = bitmap->pixelData().data();
        }
        out.width = bitmap->width();
        out.height = bitmap->height();
        out.version = bitmap->version();
        out.owner = std::move(bitmap);
        return true;
    }

    void textureUploaded(backend::TextureHandle texture, std::uint64_t version) override {
        if (auto bitmap = BitmapData::fromTextureHandle(texture)) bitmap->releasePixels(version);
    }

    void textureRowsUploaded(backend::TextureHandle texture, int rows) override {
        if (auto bitmap = BitmapData::fromTextureHandle(texture)) bitmap->releaseRows(rows);
    }

    std::uint64_t pictureProgress() override { return DecodeWorkers::instance().progress(); }

    void awaitPictureProgress(std::uint64_t count) override {
        // Bounded, so a missed wake-up costs a moment, never a hang.
        DecodeWorkers::instance().awaitProgress(count, 50);
    }

    bool hasTexture(backend::TextureHandle texture) override {
        auto bitmap = BitmapData::fromTextureHandle(texture);
        return bitmap && !bitmap->isDisposed();
    }

    std::uint64_t picturesGone() override { return BitmapData::handlesGone(); }

    bool shaderBinding(backend::ShaderHandle shader, backend::ShaderBinding& out) override {
        return Shader::bindingFor(shader, out);
    }
};

}  // namespace

void installDisplayRenderSource() {
    // Never destroyed: renderers owned by statics may still ask during exit.
    static auto* source = new DisplayRenderSource();
    if (backend::renderSource() != source) backend::setRenderSource(source);
}

}  // namespace openfl
