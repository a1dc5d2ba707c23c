#include "data/stores/drive_proxy_service.hpp"

#include "data/stores/remote_store_configuration.hpp"
#include "data/stores/store_request.hpp"
#include "foundation/text/string_utils.hpp"

namespace Quor::Services
{

std::string DriveProxyService::Constants::RootUrl()
{
    return StoreRequest::UrlAt(RemoteStoreConfiguration::Current().DriveProxyAddress, "/sheets/data");
}

std::string DriveProxyService::Constants::Username()
{
    return RemoteStoreConfiguration::Current().DriveProxyUsername;
}

std::string DriveProxyService::Constants::Password()
{
    return RemoteStoreConfiguration::Current().DriveProxyPassword;
}

void DriveProxyService::DriveProxyResult::Describe(Type<DriveProxyResult>& type)
{
    type.Field("Result", &DriveProxyResult::Result).Field("Data", &DriveProxyResult::Data);
}

Result<DriveProxyService::Rows> DriveProxyService::GetData(const std::string& spreadsheetId,
                                                           const std::string& dataRange) const
{
    if (spreadsheetId.empty())
        return {};

    const std::string password = Constants::Password();
    const std::string account = Utils::StringUtils::Base64Encode(Constants::Username() + ":" + password);
    const StoreRequest::Fields fields{{"spreadsheet", spreadsheetId}, {"range", dataRange}};
    auto reply = StoreRequest(Constants::RootUrl())
                     .WithAuthorization("Basic " + account)
                     .WithQuery(fields)
                     .WithForm(fields)
                     .Send<DriveProxyResult>();

    if (!reply.Result)
        throw FormatException("The reply of the spreadsheet proxy has no Result");
    if (reply.Result->IsOk())
        return Result<Rows>(std::move(reply.Data));
    const std::string message = StoreRequest::WithoutSecret(reply.Result->Message, account);
    return {reply.Result->Status, StoreRequest::WithoutSecret(message, password)};
}

} // namespace Quor::Services
