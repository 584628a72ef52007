// DocumentClass: a Main that can be made by class name with a container: it joins the container
// first, then runs Main's construction, then dispatches "addedToStage" on itself.
#pragma once

#include "source/shell/Main.h"

class DocumentClass : public Main {
    RT_CLASS(DocumentClass, "DocumentClass")
    DocumentClass() = default;
    static std::shared_ptr<DocumentClass> create(const std::shared_ptr<openfl::DisplayObjectContainer>& container);
};
