// The options screens' class list: registers every class of source/options/ with the class
// registry (called from registerGameClasses).
#pragma once

void registerOptionsClasses();
