/*
 * Gives four art jobs empty bodies, so calling them draws nothing.
 */
#include "content/art/ArtJobs.h"
namespace content {
void makeStage(const ArtOut&) {}
void makeTitle(const ArtOut&) {}
void makeMenus(const ArtOut&) {}
void makeStoryMenu(const ArtOut&) {}
}
