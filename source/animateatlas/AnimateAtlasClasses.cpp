/*
 * Hands every reflected class of the texture-atlas player to the class registry in one call: the
 * two text-value sets, the frame map, the three display-list and library classes, and the frame
 * maker that ties them together.
 */
#include "source/animateatlas/AnimateAtlasClasses.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/animateatlas/AtlasFrameMaker.h"
#include "source/animateatlas/HelperEnums.h"
#include "source/animateatlas/displayobject/SpriteAnimationLibrary.h"
#include "source/animateatlas/displayobject/SpriteMovieClip.h"
#include "source/animateatlas/displayobject/SpriteSymbol.h"

void registerAnimateAtlasClasses() {
    using namespace animateatlas;
    rt::registerClass<LoopMode>();
    rt::registerClass<SymbolType>();
    rt::registerClass<displayobject::FrameMap>();
    rt::registerClass<displayobject::SpriteSymbol>();
    rt::registerClass<displayobject::SpriteMovieClip>();
    rt::registerClass<displayobject::SpriteAnimationLibrary>();
    rt::registerClass<AtlasFrameMaker>();
}
