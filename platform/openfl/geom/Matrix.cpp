/*
 * Does the matrix arithmetic that changes a transform in place and registers the class for
 * scripts. Each operation appends to what is already there, so the order of calls matters:
 * translate then scale also scales the translation. concat and rotate compose through the backend
 * transform, while scale and invert work on the six numbers directly.
 */
#include "platform/openfl/geom/Matrix.h"

#include <cmath>

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void Matrix::concat(const MatrixRef& m) {
    if (!m) return;
    // The product is finished in t before setTo writes any member, so m may be this same matrix.
    auto t = toTransform().then(m->toTransform());
    setTo(t.a, t.b, t.c, t.d, t.tx, t.ty);
}

void Matrix::scale(double sx, double sy) {
    // a, c and tx make up x', so all three take sx; the line below does the same for y'. With tx =
    // 10, scale(2, 1) gives tx = 20.
    a *= sx, c *= sx, tx *= sx;
    b *= sy, d *= sy, ty *= sy;
}

void Matrix::rotate(double radians) {
    double cs = std::cos(radians), sn = std::sin(radians);
    // With this layout a quarter turn sends (1, 0) to (0, 1), which is downwards on screen.
    backend::Transform2D r{cs, sn, -sn, cs, 0, 0};
    auto t = toTransform().then(r);
    setTo(t.a, t.b, t.c, t.d, t.tx, t.ty);
}

void Matrix::invert() {
    double det = a * d - b * c;
    // Only an exact zero is caught, to avoid dividing by it; a tiny determinant still gives very
    // large values.
    if (det == 0) {
        setTo(0, 0, 0, 0, 0, 0);
        return;
    }
    // Computed into locals because each result needs the old members. For a = 2, d = 4, tx = 6, ty
    // = 8 and b = c = 0, det is 8 and the inverse has a = 0.5, d = 0.25, tx = -3, ty = -2.
    double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    double ntx = -(na * tx + nc * ty), nty = -(nb * tx + nd * ty);
    setTo(na, nb, nc, nd, ntx, nty);
}

void Matrix::reflect(rt::ClassBuilder<Matrix>& c) {
    c.base<rt::Object>()
        .constructor<double, double, double, double, double, double>(
            {"a", "b", "c", "d", "tx", "ty"}, rt::defaults(1.0, 0.0, 0.0, 1.0, 0.0, 0.0))
        .field("a", &Matrix::a)
        .field("b", &Matrix::b)
        .field("c", &Matrix::c)
        .field("d", &Matrix::d)
        .field("tx", &Matrix::tx)
        .field("ty", &Matrix::ty)
        .method("concat", &Matrix::concat)
        .method("identity", &Matrix::identity)
        .method("translate", &Matrix::translate)
        .method("scale", &Matrix::scale)
        .method("rotate", &Matrix::rotate)
        .method("invert", &Matrix::invert)
        .method("clone", &Matrix::clone)
        .method("setTo", &Matrix::setTo);
}

}  // namespace openfl
