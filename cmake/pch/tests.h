// Precompiled for the test executables: QtTest on top of the widgets set.
#pragma once
#include "widgets.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
