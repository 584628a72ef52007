#include "platform/openfl/display/DisplayRenderSource.h"

#include "platform/backend/RenderSource.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/display/Shader.h"

namespace openfl {

namespace {

class DisplayRenderSource : public backend::RenderSource {
public:
    bool texturePixels(backend::TextureHandle texture, backend::TexturePixels& out, bool withPixels) override {
        auto bitmap = BitmapData::fromTextureHandle(texture);
        if (!bitmap || bitmap->isDisposed() || bitmap->width() <= 0 || bitmap->height() <= 0) return false;
        out.solid = bitmap->solidColor(out.solidColor);
        if (!out.solid && withPixels) {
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

    bool hasTexture(backend::TextureHandle texture) override {
        auto bitmap = BitmapData::fromTextureHandle(texture);
        return bitmap && !bitmap->isDisposed();
    }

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
