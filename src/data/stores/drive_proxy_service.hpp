// The client of the spreadsheet proxy. A call blocks, on any thread.
#pragma once

#include "engine/types/type.hpp"
#include "foundation/results/result.hpp"

namespace Quor::Services
{

class DriveProxyService
{
public:
    using Rows = std::vector<std::vector<std::string>>;

    /// From the RemoteStoreConfiguration. RootUrl throws InvalidOperationException while it has no address.
    struct Constants
    {
        static std::string RootUrl();
        static std::string Username();
        static std::string Password();
    };

    /// The proxy's reply.
    struct DriveProxyResult
    {
        std::optional<Quor::Result<>> Result;
        Rows Data;

        static void Describe(Type<DriveProxyResult>& type);
    };

    /// The cells of the range, row by row; none for an empty id. The proxy's own failures are results. A failed request
    /// throws WebException, and a reply that makes no sense FormatException.
    Result<Rows> GetData(const std::string& spreadsheetId, const std::string& dataRange) const;
};

} // namespace Quor::Services
