/*
 * Reads a held exception by throwing it again and catching it by type; ToString joins the class
 * name and the message that the other two functions get this way.
 */
#include "engine/core/exceptions.hpp"

#include "engine/core/type_name.hpp"

namespace Vessa
{

std::string MessageOf(const std::exception_ptr& exception)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so null is answered first.
    if (!exception)
        return {};
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (...)
    {
        return "Unknown error";
    }
}

std::string TypeNameOf(const std::exception_ptr& exception)
{
    if (!exception)
        return {};
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& error)
    {
        // Through a reference to a polymorphic class, typeid gives the class that was thrown and
        // not std::exception.
        return FullTypeName(typeid(error));
    }
    catch (...)
    {
        return FullTypeName(typeid(Exception));
    }
}

std::string ToString(const std::exception_ptr& exception)
{
    return exception ? SimpleTypeName(TypeNameOf(exception)) + ": " + MessageOf(exception) : std::string();
}

} // namespace Vessa
