// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/handles.h"

#include <QHash>
#include <QObject>
#include <limits>

namespace hostcli {

namespace {

// Keeps objects and their handles in two hashes that mirror each other: handleOf adds to both, and
// an object's destruction removes from both.
struct Registry
{
    QHash<qint32, QObject*> objects;
    QHash<const QObject*, qint32> handles;
    qint32 last = 0;
};

Registry& registry()
{
    static Registry known;
    return known;
}

qint32 freeHandle()
{
    Registry& known = registry();
    do {
        // Wraps from the largest value to 1, so 0 and negative numbers are not handed out; the
        // loop steps over handles still in use.
        known.last = known.last == std::numeric_limits<qint32>::max() ? 1 : known.last + 1;
    } while (known.objects.contains(known.last));
    return known.last;
}

} // namespace

qint32 handleOf(QObject* object)
{
    if (!object)
        return 0;
    Registry& known = registry();
    if (const auto found = known.handles.constFind(object); found != known.handles.constEnd())
        return found.value();
    const qint32 handle = freeHandle();
    known.objects.insert(handle, object);
    known.handles.insert(object, handle);
    // Without this, objectOf would return a dangling pointer. The captured object serves only as a
    // key here and is not dereferenced, since it is already being destroyed.
    QObject::connect(object, &QObject::destroyed, [handle, object] {
        registry().objects.remove(handle);
        registry().handles.remove(object);
    });
    return handle;
}

QObject* objectOf(qint32 handle)
{
    return registry().objects.value(handle, nullptr);
}

} // namespace hostcli
