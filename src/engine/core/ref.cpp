/*
 * Gives each Object a shared flag and a number, and clears the flag on destruction, so that Refs
 * holding it read as empty.
 */
#include "engine/core/ref.hpp"

#include "engine/core/exceptions.hpp"

namespace Vessa
{
namespace
{

// Atomic, so that objects made on different threads never share a number; the first gets 1.
std::atomic<std::int64_t> lastInstanceId = 0;

} // namespace

Object::Object() : alive(std::make_shared<std::atomic<bool>>(true)), instanceId(++lastInstanceId) {}

Object::~Object()
{
    MarkDestroyed();
}

void ThrowEmptyRef()
{
    throw NullReferenceException("The reference is empty: its object was never set or has been destroyed");
}

} // namespace Vessa
