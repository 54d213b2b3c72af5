#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace korva::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

// Test classes of one folder register here; the shared main runs each of them.
std::vector<std::pair<const char*, TestFactory>>& registry();

struct Registration {
    Registration(const char* name, TestFactory factory) { registry().emplace_back(name, std::move(factory)); }
};

} // namespace korva::test

#define KORVA_TEST_CLASS(Class)                                                                            \
    static const korva::test::Registration korvaTestRegistration_##Class(                                 \
        #Class, [] { return std::unique_ptr<QObject>(new Class); })
