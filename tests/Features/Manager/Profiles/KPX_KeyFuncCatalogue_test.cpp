// The key-function catalogue: groups, codes and the look-up of stored codes.

#include "Features/Manager/Profiles/Keyboard/KPX_KeyFuncCatalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvel {
namespace {

// Checks the look-up of key functions in both directions: from a group to its functions, and from
// a stored code back to one function. Seven groups hold fixed functions at consecutive codes above
// a base, while the macros group is built from the macro list the caller passes in. The tests
// therefore hand that list to each look-up, and an id resolves only while its macro is in the
// list. This helper makes such macros with just an id and a name.
KPX_Macro macroWithId(std::int64_t id, std::string name) {
    KPX_Macro macro(id);
    macro.name = std::move(name);
    return macro;
}

TEST(KPX_KeyFuncCatalogueTest, GroupsHoldTheirFunctionsUnderDistinctCodes) {
    const std::pair<KPX_KeyFuncGroup, std::size_t> sizes[] = {
        {KPX_KeyFuncGroup::input, 6},     {KPX_KeyFuncGroup::media, 6},
        {KPX_KeyFuncGroup::browser, 6},   {KPX_KeyFuncGroup::system, 9},
        {KPX_KeyFuncGroup::shortcuts, 9}, {KPX_KeyFuncGroup::quickLaunch, 10},
        {KPX_KeyFuncGroup::lighting, 6},
    };
    std::set<std::int64_t> codes;
    for (const auto& [group, size] : sizes) {
        // A fixed group needs no macros, so an empty list is passed.
        const auto funcs = groupFuncs(group, {});
        ASSERT_EQ(funcs.size(), size) << groupTitle(group).english;
        for (std::size_t i = 0; i < funcs.size(); ++i) {
            // A function's code is the group's base plus its position, so reordering a group would
            // change what stored codes mean.
            EXPECT_EQ(funcs[i]->code(), *groupBase(group) + static_cast<std::int64_t>(i));
            codes.insert(funcs[i]->code());
        }
    }
    // 6+6+6+9+9+10+6 makes 52; a code shared by two functions would shrink the set.
    EXPECT_EQ(codes.size(), 52U);
    EXPECT_EQ(*codes.begin(), 0xF000);
    // The lighting group has 6 functions, so its last code is 0xF600 + 5.
    EXPECT_EQ(*codes.rbegin(), 0xF605);
    EXPECT_EQ(groupTitle(KPX_KeyFuncGroup::quickLaunch),
              (KPX_Text{"kpx_key_func_group_quickLaunch", "Quick Launch"}));
    EXPECT_EQ(enumFromRawValue<KPX_KeyFuncGroup>(8), std::nullopt);
}

TEST(KPX_KeyFuncCatalogueTest, EachGroupAnswersOnlyItsOwnRange) {
    EXPECT_EQ(fixedKeyFunc(KPX_KeyFuncGroup::shortcuts, 0xF408)->caseName(), "find");
    EXPECT_EQ(fixedKeyFunc(KPX_KeyFuncGroup::input, 0xF006), nullptr);
    // The system group has nine functions, at offsets 0 to 8, so offset 9 finds nothing.
    EXPECT_EQ(fixedKeyFunc(KPX_KeyFuncGroup::system, 0xF309), nullptr);
    EXPECT_EQ(fixedKeyFunc(KPX_KeyFuncGroup::system, 0xF200), nullptr);
    // Macros are not fixed functions, so even the first macro id gives null here.
    EXPECT_EQ(fixedKeyFunc(KPX_KeyFuncGroup::macros, 0xFF0000), nullptr);
    // Texts are the device's own, typos included.
    EXPECT_EQ(fixedKeyFunc(KPX_KeyFuncGroup::input, 0xF004)->title(),
              (KPX_Text{"kpx_key_func_repid_click", "Repid Click"}));
    EXPECT_EQ(fixedKeyFunc(KPX_KeyFuncGroup::lighting, 0xF600)->title().key,
              "kpx_key_func_nextLighting_mode");
}

TEST(KPX_KeyFuncCatalogueTest, LookUpResolvesStoredCodesWithGapsAndTheAddEntry) {
    const std::vector<KPX_Macro> macros{macroWithId(0xFF0000, "Combo"),
                                        macroWithId(0xFF0003, "Burst")};
    struct Case {
        std::int64_t code;
        std::optional<std::string> found;  // case name or macro name
    };
    const Case cases[] = {
        {0xF002, "rightClick"},
        {0xF509, "startLinks"},
        {0xF401, "copy"},
        {0xF006, std::nullopt},  // one past the input group
        {0xF0FF, std::nullopt},
        {0xF609, std::nullopt},
        {0xF700, std::nullopt},
        {0xFF0003, "Burst"},
        {0xFF0001, std::nullopt},  // no such macro
        {-1, "+"},
        {0, std::nullopt},
    };
    for (const Case& c : cases) {
        const KPX_KeyFuncPtr func = keyFuncForCode(c.code, macros);
        if (!c.found) {
            EXPECT_EQ(func, nullptr) << std::hex << c.code;
            continue;
        }
        // Stops the test before a null pointer is dereferenced below.
        ASSERT_NE(func, nullptr) << std::hex << c.code;
        EXPECT_EQ(func->code(), c.code);
        if (const auto* fixed = dynamic_cast<const KPX_FixedKeyFunc*>(func.get())) {
            EXPECT_EQ(fixed->caseName(), *c.found);
        } else {
            // The reference cast throws std::bad_cast if the function is no macro either, which
            // fails the test.
            EXPECT_EQ(dynamic_cast<const KPX_Macro&>(*func).name, *c.found);
        }
    }
    // Once the macro list is cleared, a stored id resolves to nothing.
    EXPECT_EQ(keyFuncForCode(0xFF0003, {}), nullptr);
}

TEST(KPX_KeyFuncCatalogueTest, TheMacrosGroupListsStoredMacrosThenTheAddEntry) {
    EXPECT_EQ(groupFuncs(KPX_KeyFuncGroup::macros, {}).size(), 1U);
    const auto funcs = groupFuncs(KPX_KeyFuncGroup::macros,
                                  {macroWithId(0xFF0001, "B"), macroWithId(0xFF0000, "A")});
    ASSERT_EQ(funcs.size(), 3U);
    // The order of the passed list is kept; sorting by id would put 0xFF0000 first.
    EXPECT_EQ(funcs[0]->code(), 0xFF0001);
    EXPECT_EQ(funcs[1]->code(), 0xFF0000);
    // Compares pointers, so the group must hand out the same add entry object, not an equal copy.
    EXPECT_EQ(funcs[2], addMacroEntry());
    EXPECT_TRUE(funcs[2]->isMacro());
    EXPECT_EQ(addMacroEntry()->code(), -1);
    // The description gives the id in decimal, 0xFF0001 = 16711681, and leaves out the name "B".
    EXPECT_EQ(describeKeyFunc(*funcs[0]), "Macro, ID: 16711681");
    EXPECT_EQ(describeKeyFunc(*fixedKeyFunc(KPX_KeyFuncGroup::media, 0xF103)), "Volume Up");
}

}  // namespace
}  // namespace quorvel
