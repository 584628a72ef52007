// The class list of the editor hub, the test-play script host and test play.
#include "source/editors/EditorsClasses.h"

void registerEditorHubClasses() {}
