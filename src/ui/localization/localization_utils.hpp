// The languages that a device can be set to, and the names of their language files.
#pragma once

#include <string>
#include <string_view>

namespace Quor
{

enum class SystemLanguage
{
    Unknown,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

namespace LocalizationUtils
{

/// The language that the device is set to now.
SystemLanguage DeviceLanguage();

/// Two lower-case letters; "en" for an unknown language. Language files are named by these, so the few that differ
/// from today's standard stay as they are: "by", "ch", "in" and "iw".
std::string SystemLanguageToIsoCode(SystemLanguage language);

/// A spreadsheet's name of a column: "A" for 1, "AA" for 27. Empty below 1.
std::string ColumnNumberToLetter(int number);

} // namespace LocalizationUtils
} // namespace Quor
