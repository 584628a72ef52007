// The options screens' class list: registers every class of source/options/ with the class
// registry (called from registerGameClasses).
#pragma once

#include "runtime/reflect/ClassDecl.h"

RT_REGISTRATION void registerOptionsClasses();
