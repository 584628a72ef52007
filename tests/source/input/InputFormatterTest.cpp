/*
 * Checks the short labels shown for key codes, first directly and then through a static call by
 * class name.
 */
#include "source/input/InputFormatter.h"

#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/GameClasses.h"

TEST(InputFormatter, GivesTheShortTextOfEveryKey) {
    // Codes without a label, such as 0, 300 or 1000, give "---", while -2 has its own text, "Any".
    // Number pad keys start with "#", so 96 gives "#0" and the main row's 48 gives "0".
    const std::pair<int, const char*> cases[] = {
        {-1, "---"},    {0, "---"},        {1, "---"},      {300, "---"},   {302, "---"},   {1000, "---"},
        {-3, "---"},    {-2, "Any"},       {8, "BckSpc"},   {9, "Tab"},     {13, "Enter"},  {17, "Ctrl"},
        {18, "Alt"},    {20, "Caps"},      {27, "Escape"},  {32, "Space"},  {33, "PgUp"},   {34, "PgDown"},
        {37, "Left"},   {46, "Delete"},    {48, "0"},       {57, "9"},      {65, "A"},      {90, "Z"},
        {96, "#0"},     {105, "#9"},       {106, "#*"},     {107, "#+"},    {109, "#-"},    {110, "#."},
        {112, "F1"},    {121, "F10"},      {123, "F12"},    {186, ";"},     {187, "Plus"},  {188, ","},
        {189, "Minus"}, {190, "."},        {191, "Slash"},  {192, "`"},     {219, "["},     {220, "Backslash"},
        {221, "]"},     {222, "'"},        {301, "PrtScrn"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(InputFormatter::getKeyName(code), text) << code;
}

TEST(InputFormatter, IsCalledByName) {
    // Classes must be registered before they can be resolved by name.
    platform::registerClasses();
    registerGameClasses();
    // The code is passed as a floating-point number and must still reach the integer parameter as
    // 96.
    const rt::Value args[] = {rt::Value(96.0)};
    auto r = rt::callStatic(rt::resolveClass("InputFormatter"), "getKeyName", args);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, rt::Value("#0"));
}
