// Matrix (openfl.geom): a 2D affine transform, x' = a·x + c·y + tx, y' = b·x + d·y + ty.
#pragma once

#include <memory>

#include "platform/backend/DrawCommands.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class Matrix : public rt::Object {
    RT_CLASS(Matrix, "openfl.geom.Matrix")
    Matrix(double a = 1, double b = 0, double c = 0, double d = 1, double tx = 0, double ty = 0)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    double a, b, c, d, tx, ty;

    // This transform followed by [m] (this = this then m).
    void concat(const std::shared_ptr<Matrix>& m);
    void identity() { a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; }
    // Each appends to the transform (applied after what is already there).
    void translate(double dx, double dy) { tx += dx, ty += dy; }
    void scale(double sx, double sy);
    // [radians] clockwise on screen (y grows downwards).
    void rotate(double radians);
    // The inverse; a singular matrix becomes all zeros (maps every point to 0, 0).
    void invert();
    std::shared_ptr<Matrix> clone() const { return std::make_shared<Matrix>(a, b, c, d, tx, ty); }
    void setTo(double na, double nb, double nc, double nd, double ntx, double nty) {
        a = na, b = nb, c = nc, d = nd, tx = ntx, ty = nty;
    }

    backend::Transform2D toTransform() const { return {a, b, c, d, tx, ty}; }
};

using MatrixRef = std::shared_ptr<Matrix>;

}  // namespace openfl
