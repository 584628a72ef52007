// The class list of the editor hub, the test-play script host and test play.
#include "source/editors/EditorsClasses.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/editors/EditorLua.h"
#include "source/editors/EditorPlayState.h"
#include "source/editors/MasterEditorMenu.h"

void registerEditorHubClasses() {
    rt::registerClass<editors::MasterEditorMenu>();
    rt::registerClass<editors::EditorLua>();
    rt::registerClass<editors::EditorPlayState>();
}
