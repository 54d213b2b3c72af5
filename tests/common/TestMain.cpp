#include "TestRegistry.h"

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <cstring>

namespace korva::test {
std::vector<std::pair<const char*, TestFactory>>& registry() {
    static std::vector<std::pair<const char*, TestFactory>> classes;
    return classes;
}
} // namespace korva::test

// Runs every registered class. "-class Name" limits the run to one class; the other arguments go to
// QTest (for example a test function name). Exit code 77 tells CTest that everything was skipped.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* only = nullptr;
    QList<QByteArray> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc) {
            only = argv[++i];
            continue;
        }
        args << argv[i];
    }
    std::vector<char*> qtArgs;
    for (auto& a : args)
        qtArgs.push_back(a.data());
    if (qEnvironmentVariable("KORVA_TEST_ENGINE") == "postgres" && !qEnvironmentVariableIsSet("KORVA_TEST_PG")) {
        fprintf(stderr, "KORVA_TEST_PG is not set: the PostgreSQL variant is skipped\n");
        return 77;
    }
    int failures = 0;
    for (auto& [name, factory] : korva::test::registry()) {
        if (only && std::strcmp(only, name) != 0)
            continue;
        auto test = factory();
        failures += QTest::qExec(test.get(), int(qtArgs.size()), qtArgs.data());
    }
    return failures == 0 ? 0 : 1;
}
