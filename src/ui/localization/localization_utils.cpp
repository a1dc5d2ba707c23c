/*
 * One table joins the language values, the codes that name language files, and the locale names
 * that devices report. It is searched by locale to turn the device's setting into a value, and by
 * value to get the code. A locale without a row becomes Unknown, which in turn gives "en". The
 * naming of spreadsheet columns stands apart from this.
 */
#include "ui/localization/localization_utils.hpp"

#include "engine/core/text.hpp"
#include "engine/platform/system_info.hpp"

#include <algorithm>

namespace Quor::LocalizationUtils
{
namespace
{

struct KnownLanguage
{
    SystemLanguage Language;
    // Need not be unique: simplified and traditional Chinese share "ch".
    std::string_view Code;
    /// What devices call it, with a space between the names.
    std::string_view Locales;
};

// Every value but Unknown has one row, and no locale stands in two, so the order of the rows does
// not affect either search. A language added to the enum without a row here is not detected and
// gets the code "en".
constexpr KnownLanguage KnownLanguages[] = {
    {SystemLanguage::Afrikaans, "af", "af"},
    {SystemLanguage::Arabic, "ar", "ar"},
    {SystemLanguage::Basque, "eu", "eu"},
    {SystemLanguage::Belarusian, "by", "be"},
    {SystemLanguage::Bulgarian, "bg", "bg"},
    {SystemLanguage::Catalan, "ca", "ca"},
    {SystemLanguage::Chinese, "zh", "zh"},
    {SystemLanguage::ChineseSimplified, "ch", "zh_CN zh_SG"},
    {SystemLanguage::ChineseTraditional, "ch", "zh_HK zh_MO zh_TW"},
    {SystemLanguage::Czech, "cs", "cs"},
    {SystemLanguage::Danish, "da", "da"},
    {SystemLanguage::Dutch, "nl", "nl"},
    {SystemLanguage::English, "en", "en"},
    {SystemLanguage::Estonian, "et", "et"},
    {SystemLanguage::Faroese, "fo", "fo"},
    {SystemLanguage::Finnish, "fi", "fi"},
    {SystemLanguage::French, "fr", "fr"},
    {SystemLanguage::German, "de", "de"},
    {SystemLanguage::Greek, "el", "el"},
    {SystemLanguage::Hebrew, "iw", "he iw"},
    {SystemLanguage::Hungarian, "hu", "hu"},
    {SystemLanguage::Icelandic, "is", "is"},
    {SystemLanguage::Indonesian, "in", "id in"},
    {SystemLanguage::Italian, "it", "it"},
    {SystemLanguage::Japanese, "ja", "ja"},
    {SystemLanguage::Korean, "ko", "ko"},
    {SystemLanguage::Latvian, "lv", "lv"},
    {SystemLanguage::Lithuanian, "lt", "lt"},
    {SystemLanguage::Norwegian, "no", "nb nn no"},
    {SystemLanguage::Polish, "pl", "pl"},
    {SystemLanguage::Portuguese, "pt", "pt"},
    {SystemLanguage::Romanian, "ro", "ro"},
    {SystemLanguage::Russian, "ru", "ru"},
    {SystemLanguage::SerboCroatian, "sh", "bs hr sh sr"},
    {SystemLanguage::Slovak, "sk", "sk"},
    {SystemLanguage::Slovenian, "sl", "sl"},
    {SystemLanguage::Spanish, "es", "es"},
    {SystemLanguage::Swedish, "sv", "sv"},
    {SystemLanguage::Thai, "th", "th"},
    {SystemLanguage::Turkish, "tr", "tr"},
    {SystemLanguage::Ukrainian, "uk", "uk"},
    {SystemLanguage::Vietnamese, "vi", "vi"},
};

SystemLanguage LanguageOf(std::string_view locale)
{
    for (const KnownLanguage& known : KnownLanguages)
    {
        // Compares whole names, and case counts: "zh" does not match the row that lists "zh_CN".
        if (std::ranges::count(Vessa::Split(known.Locales, ' '), locale) > 0)
            return known.Language;
    }
    return SystemLanguage::Unknown;
}

} // namespace

SystemLanguage DeviceLanguage()
{
    const std::string language = Vessa::SystemInfo::LanguageCode();
    // The region goes first because it tells the kinds of Chinese apart: "zh" and "TW" give
    // "zh_TW", which is ChineseTraditional. "de" and "AT" give "de_AT", which has no row, so the
    // language alone decides.
    const SystemLanguage regional = LanguageOf(language + "_" + Vessa::SystemInfo::RegionCode());
    return regional != SystemLanguage::Unknown ? regional : LanguageOf(language);
}

std::string SystemLanguageToIsoCode(SystemLanguage language)
{
    const KnownLanguage* known = std::ranges::find(KnownLanguages, language, &KnownLanguage::Language);
    return std::string(known == std::end(KnownLanguages) ? "en" : known->Code);
}

std::string ColumnNumberToLetter(int number)
{
    constexpr int letterCount = 26;
    std::string letters;
    // The letters count from 1 to 26 with no zero, hence the minus one in both places. For 52, 51
    // % 26 is 25, a "Z", and 51 / 26 leaves 1, an "A" put in front: "AZ".
    for (; number > 0; number = (number - 1) / letterCount)
        letters.insert(letters.begin(), static_cast<char>('A' + (number - 1) % letterCount));
    return letters;
}

} // namespace Quor::LocalizationUtils
