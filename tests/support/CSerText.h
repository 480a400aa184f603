#pragma once

#include "CTENROSEROBJ.h"

#include <QString>
#include <memory>

// A wire value from its compact text: 7, -3, "s", T/F, N, [a,b] nested; null when the whole text
// is not one value.
std::unique_ptr<TTENRONETSERObject> ser_FromText(const QString &text);
