/*
 * Keeps the process's single installed source pointer, null until one is set.
 */
#include "platform/backend/RenderSource.h"

namespace backend {

namespace {
RenderSource* gSource = nullptr;
}  // namespace

RenderSource* renderSource() { return gSource; }

void setRenderSource(RenderSource* source) { gSource = source; }

}  // namespace backend
