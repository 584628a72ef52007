// The display list the texture-atlas player composes: child order and its errors, transforms,
// bounds (whose truncation sizes exported frames) and drawing a tree into a bitmap.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/PlatformClasses.h"
#include "platform/openfl/display/Bitmap.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/display/Sprite.h"
#include "platform/openfl/errors/Error.h"
#include "platform/openfl/geom/Transform.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/reflect/ScriptError.h"

using namespace openfl;

namespace {

// The pixels start at the bitmap's local origin; x and y only move the object in its parent. A
// rotation or scale set later therefore acts about its top left corner.
std::shared_ptr<Bitmap> bitmapOf(int w, int h, std::uint32_t argb, double x = 0, double y = 0) {
    auto b = std::make_shared<Bitmap>(std::make_shared<BitmapData>(w, h, true, argb));
    b->x = x;
    b->y = y;
    return b;
}

// ASSERT_TRUE returns from this helper alone, so a null rectangle fails here without being
// dereferenced and the calling test carries on. The tolerance absorbs rounding left by rotations.
void expectRect(const RectangleRef& r, double x, double y, double w, double h, const char* what) {
    ASSERT_TRUE(r) << what;
    EXPECT_NEAR(r->x, x, 1e-9) << what;
    EXPECT_NEAR(r->y, y, 1e-9) << what;
    EXPECT_NEAR(r->width, w, 1e-9) << what;
    EXPECT_NEAR(r->height, h, 1e-9) << what;
}

}  // namespace

TEST(DisplayList, ChildOrderOperations) {
    auto root = std::make_shared<Sprite>();
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), c = std::make_shared<Sprite>();
    root->addChild(a);
    root->addChildAt(b, 0);
    // Index 2 equals the child count at this point, which is allowed and appends: the order goes
    // from b, a to b, a, c.
    root->addChildAt(c, 2);
    EXPECT_EQ(root->getChildAt(0), b);
    EXPECT_EQ(root->getChildAt(2), c);
    EXPECT_EQ(a->parent(), root);
    root->setChildIndex(c, 0);
    EXPECT_EQ(root->getChildIndex(c), 0);
    EXPECT_EQ(root->getChildIndex(a), 2);
    // Index 3 is valid because it is checked against the count before c is taken out. From c, b, a
    // the list shrinks to b, a, and c lands at the end, at index 2.
    root->addChildAt(c, 3);  // moving within the container: the list shortens first
    EXPECT_EQ(root->getChildAt(2), c);
    EXPECT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->removeChildAt(0), b);
    EXPECT_FALSE(b->parent());
    // Removing past the end gives null and leaves the list as it was, whereas adding at a bad
    // index throws.
    EXPECT_EQ(root->removeChildAt(5), nullptr);
    EXPECT_EQ(root->numChildren(), 2);
}

TEST(DisplayList, AnAncestorAddedAsAChildIsRefusedSoNoCycleForms) {
    auto root = std::make_shared<Sprite>(), mid = std::make_shared<Sprite>(), leaf = std::make_shared<Sprite>();
    root->addChild(mid);
    mid->addChild(leaf);
    for (const auto& ancestor : {root, mid}) {
        // The refusal is silent: no error is thrown and the tree stays unchanged. Trying the
        // grandparent as well as the parent means a check of the direct parent alone would not be
        // enough.
        leaf->addChild(ancestor);
        EXPECT_EQ(leaf->numChildren(), 0);
    }
    EXPECT_EQ(root->getChildAt(0), mid);
    EXPECT_EQ(mid->getChildAt(0), leaf);
    EXPECT_EQ(leaf->parent(), mid);
    BitmapData target(4, 4, true, 0);
    target.draw(root);  // the walks end
}

TEST(DisplayList, AddChildAtABadIndexThrowsArgumentError) {
    platform::registerClasses();
    auto root = std::make_shared<Sprite>();
    root->addChild(std::make_shared<Sprite>());
    // With one child the valid positions are 0 and 1, so 2 is the first index past the end.
    for (int index : {-1, 2, 7}) {
        try {
            root->addChildAt(std::make_shared<Sprite>(), index);
            // Reached only when nothing was thrown; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error for index " << index;
        } catch (const rt::ScriptError& e) {
            auto err = e.value().asObjectOf<ArgumentError>();
            ASSERT_TRUE(err) << index;
            EXPECT_EQ(err->message, "Invalid index position " + std::to_string(index));
            EXPECT_EQ(std::string(e.what()), err->message);
        }
    }
    // The index must be checked before the list changes, so a refused sprite leaves no trace in
    // the count.
    EXPECT_EQ(root->numChildren(), 1);
}

TEST(DisplayList, TransformMatrixIsCopiedAndKeepsItsSkew) {
    platform::registerClasses();
    auto s = std::make_shared<Sprite>();
    auto skew = std::make_shared<Matrix>(1, 0.5, 0, 1, 10, 20);
    s->transform()->setMatrix(skew);
    skew->a = 9;  // the object keeps its own copy
    auto m = s->transform()->getMatrix();
    EXPECT_DOUBLE_EQ(m->a, 1);
    EXPECT_DOUBLE_EQ(m->b, 0.5);
    EXPECT_DOUBLE_EQ(s->x, 10);
    // Writing the rotation rebuilds the matrix from scale and rotation.
    s->rotation = 90;
    // With both scales at 1, a and b are simply the cosine and sine of 90 degrees, and the 0.5
    // skew set earlier no longer shows.
    s->scaleX = s->scaleY = 1;
    m = s->getMatrix();
    EXPECT_NEAR(m->a, 0, 1e-12);
    EXPECT_NEAR(m->b, 1, 1e-12);
    // By name, as the atlas player writes it.
    rt::Value transform = rt::getField(rt::Value(s), "transform");
    ASSERT_TRUE(rt::setField(transform, "matrix", rt::Value(std::make_shared<Matrix>(2, 0, 0, 3, 1, 1))));
    EXPECT_DOUBLE_EQ(rt::getField(rt::getField(transform, "matrix"), "d").asFloat(), 3);
}

TEST(DisplayList, BoundsInOwnParentAndNestedSpaces) {
    // A 40 × 90 sprite region turned -90 degrees at (10, 60) covers 90 × 40 pixels from (10, 20).
    auto symbol = std::make_shared<Sprite>();
    auto turned = bitmapOf(40, 90, 0xFFFF0000u, 10, 60);
    // A turn of -90 takes local (x, y) to (y, -x), so the far corner (40, 90) goes to (90, -40).
    // Adding (10, 60) gives x 10 to 100 and y 20 to 60.
    turned->rotation = -90;
    symbol->addChild(turned);
    expectRect(symbol->getBounds(symbol), 10, 20, 90, 40, "turned bitmap");

    // A layer at (5, 5) scaled twice: its own bounds ignore its own transform; the parent's do not.
    auto root = std::make_shared<Sprite>();
    auto layer = std::make_shared<Sprite>();
    layer->x = layer->y = 5;
    layer->scaleX = layer->scaleY = 2;
    layer->addChild(bitmapOf(10, 10, 0xFF00FF00u, 1, 1));
    root->addChild(layer);
    expectRect(layer->getBounds(layer), 1, 1, 10, 10, "own space");
    // The child's offset is scaled before the layer's position is added: 1 * 2 + 5 = 7, and the
    // size is 10 * 2 = 20.
    expectRect(layer->getBounds(root), 7, 7, 20, 20, "parent space");
    expectRect(root->getBounds(nullptr), 7, 7, 20, 20, "null space is the own space");
    // A sprite with no content yields a zero rectangle, not null, so callers can read its fields.
    expectRect(std::make_shared<Sprite>()->getBounds(nullptr), 0, 0, 0, 0, "empty");
}

TEST(DisplayList, BoundsTruncateIntoFrameSizes) {
    // The exported frame is (width + x) × (height + y), each cut toward zero, drawn from the
    // origin: content left of or above the origin is cut off.
    struct Row {
        double x, y;
        int frameW, frameH;
    };
    // In the second row 10 - 2.5 = 7.5 becomes 7 and 5 + 0.5 = 5.5 becomes 5. In the third, 5 +
    // 1.99 = 6.99 becomes 6, which shows that nothing is rounded up.
    const Row rows[] = {{0, 0, 10, 5}, {-2.5, 0.5, 7, 5}, {0.75, 1.99, 10, 6}, {3, -1, 13, 4}};
    for (const Row& r : rows) {
        auto clip = std::make_shared<Sprite>();
        clip->addChild(bitmapOf(10, 5, 0xFF0000FFu, r.x, r.y));
        auto b = clip->getBounds(clip);
        auto frame = std::make_shared<BitmapData>(static_cast<int>(b->width + b->x), static_cast<int>(b->height + b->y),
                                                  true, 0);
        EXPECT_EQ(frame->width(), r.frameW) << r.x << "," << r.y;
        EXPECT_EQ(frame->height(), r.frameH) << r.x << "," << r.y;
    }
}

TEST(DisplayList, DrawRastersNestedTransformsAndColours) {
    platform::registerClasses();
    auto clip = std::make_shared<Sprite>();
    clip->x = 100;  // the root's own transform is not used by draw
    auto layer = std::make_shared<Sprite>();
    layer->x = 4;
    layer->scaleX = layer->scaleY = 2;
    // Red times 0.2 plus 20 on the layer; the child's alpha halves on top.
    layer->setColorTransform(std::make_shared<ColorTransform>(0.2, 1, 1, 1, 20, 0, 0, 0));
    auto white = bitmapOf(2, 2, 0xFFFFFFFFu, 1, 0);
    layer->addChild(white);
    auto faded = bitmapOf(1, 1, 0xFF0000FFu, 0, 3);
    faded->alpha = 0.5;
    layer->addChild(faded);
    // Added last and doubled to 16 x 16 from (4, 0), this would cover the white and blue bitmaps
    // if visibility were ignored.
    auto hidden = bitmapOf(8, 8, 0xFF00FF00u);
    hidden->visible = false;
    layer->addChild(hidden);
    clip->addChild(layer);
    auto turned = bitmapOf(2, 1, 0xFFFF0000u, 0, 12);  // turned -90: covers x 0..1, y 10..12
    turned->rotation = -90;
    clip->addChild(turned);

    // The target starts fully transparent, so an untouched pixel reads 0 and half-transparent blue
    // keeps its own colour instead of mixing with a background.
    auto target = std::make_shared<BitmapData>(12, 14, true, 0);
    target->draw(clip);
    struct Probe {
        int x, y;
        std::uint32_t argb;
        const char* what;
    };
    // Right and bottom edges are exclusive. White spans x 6 to 10 and y 0 to 4, so (9, 3) is its
    // last pixel and (10, 0) the first one outside.
    const Probe probes[] = {
        {6, 0, 0xFF47FFFFu, "white, red 51 + 20, at layer x 4 + 2 * 1"},
        {9, 3, 0xFF47FFFFu, "doubled to 4 x 4"},
        {10, 0, 0, "right of the doubled bitmap"},
        {4, 6, 0x801400FFu, "blue at half alpha, doubled, red offset by the layer"},
        {5, 5, 0, "the hidden bitmap draws nothing"},
        {0, 11, 0xFFFF0000u, "turned bitmap"},
        {0, 10, 0xFFFF0000u, "turned bitmap, top"},
        {1, 11, 0, "right of the turned bitmap"},
        {0, 12, 0, "below the turned bitmap"},
    };
    for (const Probe& p : probes) EXPECT_EQ(target->getPixel32(p.x, p.y), p.argb) << p.what;
}
