/*
 * Describes the asset types and gives text assets a loader of their own.
 */
#include "engine/storage/asset.hpp"

#include "engine/storage/files.hpp"
#include "engine/types/type.hpp"

namespace Vessa
{
namespace
{

std::shared_ptr<Asset> LoadText(const std::string& file)
{
    auto asset = std::make_shared<TextAsset>();
    // Read throws on failure, so no half-filled asset is returned.
    asset->Text = Files::Read(file);
    return asset;
}

} // namespace

void Asset::Describe(Type<Asset>&) {}

void TextAsset::Describe(Type<TextAsset>& type)
{
    type.Base<Asset>().Attribute(AssetFormat{.Load = LoadText}).Field("Text", &TextAsset::Text);
}

} // namespace Vessa
