/*
 * Enters the openfl package's classes into the reflection registry from one fixed list that runs
 * at most once per process. The list decides which classes are entered and in what order, while
 * the members scripts see are named in a class's own reflect method, such as Application::reflect
 * or Bitmap::reflect. BlendMode and ShaderParameterType are entered through functions of their
 * own. A new class of the package therefore needs a line here besides its reflect.
 */
#include "platform/openfl/OpenflClasses.h"

#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Application.h"
#include "platform/openfl/display/Bitmap.h"
#include "platform/openfl/display/BlendMode.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/display/FPS.h"
#include "platform/openfl/display/FrameLabel.h"
#include "platform/openfl/display/GraphicsShader.h"
#include "platform/openfl/display/Shader.h"
#include "platform/openfl/display/ShaderInput.h"
#include "platform/openfl/display/ShaderParameter.h"
#include "platform/openfl/display/ShaderParameterType.h"
#include "platform/openfl/display/Stage.h"
#include "platform/openfl/display3D/Context3D.h"
#include "platform/openfl/errors/Error.h"
#include "platform/openfl/events/FullScreenEvent.h"
#include "platform/openfl/events/IOErrorEvent.h"
#include "platform/openfl/events/KeyboardEvent.h"
#include "platform/openfl/events/TextEvent.h"
#include "platform/openfl/filters/BlurFilter.h"
#include "platform/openfl/filters/GlowFilter.h"
#include "platform/openfl/filters/ShaderFilter.h"
#include "platform/openfl/geom/ColorTransform.h"
#include "platform/openfl/geom/Matrix.h"
#include "platform/openfl/geom/Point.h"
#include "platform/openfl/geom/Rectangle.h"
#include "platform/openfl/geom/Transform.h"
#include "platform/openfl/media/Sound.h"
#include "platform/openfl/net/FileFilter.h"
#include "platform/openfl/net/FileReference.h"
#include "platform/openfl/system/System.h"
#include "platform/openfl/text/Font.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void registerOpenflClasses() {
    static bool done = false;
    if (done) return;
    // Set before the first registration, so a call that arrives while the list is still running
    // returns at once instead of starting it again. The flag is a plain bool with no lock, so two
    // threads must not make the first call together.
    done = true;
    registerBlendMode();
    rt::registerClass<Event>();
    rt::registerClass<KeyboardEvent>();
    rt::registerClass<TextEvent>();
    rt::registerClass<FullScreenEvent>();
    rt::registerClass<Stage>();
    rt::registerClass<FPS>();
    // Lib is declared with RT_STATIC_CLASS, yet it takes the same call as the classes that have
    // instances.
    rt::registerClass<Lib>();
    // Application::reflect names lime::Application as its base, a class of another package that
    // this list does not enter.
    rt::registerClass<Application>();
    rt::registerClass<AssetTypeNames>();
    rt::registerClass<AssetCache>();
    rt::registerClass<Assets>();
    rt::registerClass<System>();
    rt::registerClass<Sound>();
    rt::registerClass<IOErrorEvent>();
    rt::registerClass<FileFilter>();
    rt::registerClass<FileReference>();
    rt::registerClass<Font>();
    rt::registerClass<Point>();
    rt::registerClass<Rectangle>();
    rt::registerClass<Matrix>();
    rt::registerClass<ColorTransform>();
    rt::registerClass<BitmapData>();
    registerShaderParameterType();
    rt::registerClass<ShaderParameter>();
    rt::registerClass<ShaderInput>();
    rt::registerClass<Context3D>();
    rt::registerClass<Program3D>();
    rt::registerClass<Shader>();
    rt::registerClass<GraphicsShader>();
    rt::registerClass<BitmapFilter>();
    rt::registerClass<ShaderFilter>();
    rt::registerClass<BlurFilter>();
    rt::registerClass<GlowFilter>();
    rt::registerClass<Error>();
    rt::registerClass<ArgumentError>();
    rt::registerClass<Transform>();
    rt::registerClass<Bitmap>();
    // FrameLabel::reflect is defined in Bitmap.cpp, next to Bitmap's.
    rt::registerClass<FrameLabel>();
    rt::registerClass<Sprite>();
}

}  // namespace openfl
