#include "platform/UiText.h"

#include <gtest/gtest.h>

namespace {

struct Conversion {
    const char* utf8;
    std::u16string_view expected;
};

class ToQStringTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(ToQStringTest, CarriesEveryCharacterAcross) {
    const QString converted = ToQString(GetParam().utf8);
    // Built unit by unit: fromUtf16 would drop a leading U+FEFF.
    const std::u16string_view expected = GetParam().expected;
    EXPECT_EQ(converted, QString(reinterpret_cast<const QChar*>(expected.data()),
                                 static_cast<qsizetype>(expected.size())));
}

// Plain ASCII, the texts of nearly every cell; characters past ASCII anywhere
// in a text, first and last too; and the zero-width no-break space that Qt's
// own conversion would drop at the start.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToQStringTest,
    ::testing::Values(Conversion{"", u""}, Conversion{"Sta. 48+20", u"Sta. 48+20"},
                      Conversion{"1,234.56", u"1,234.56"}, Conversion{"Caf\xC3\xA9", u"Caf\u00E9"},
                      Conversion{"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
                      Conversion{"10 \xE2\x84\x83 \xF0\x9F\x8C\x8A", u"10 \u2103 \U0001F30A"},
                      Conversion{"\xEF\xBB\xBFRoute 614", u"\uFEFFRoute 614"}));

} // namespace
