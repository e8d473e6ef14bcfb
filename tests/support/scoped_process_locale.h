#pragma once
// Puts a German-style number locale in force for the whole process (the C library where the
// system has it, the C++ streams and Qt) and restores the previous one at the end of the scope.

// Qt
#include <QLocale>

// std
#include <clocale>
#include <locale>
#include <string>

namespace test_locale {

// "," as decimal point and "." as thousands separator.
class GermanNumbers : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace test_locale

class ScopedProcessLocale {
public:
    explicit ScopedProcessLocale(bool german)
        : savedCxx_(std::locale()), savedQt_(QLocale()), savedC_(std::setlocale(LC_ALL, nullptr))
    {
        if (german) {
            std::locale::global(std::locale(std::locale::classic(), new test_locale::GermanNumbers));
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            // Only when the system has the locale; the C++ and Qt parts above always apply.
            germanC_ = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");
        } else {
            std::locale::global(std::locale::classic());
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            std::setlocale(LC_ALL, "C");
        }
    }
    ~ScopedProcessLocale()
    {
        std::locale::global(savedCxx_);
        QLocale::setDefault(savedQt_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    // Whether the C library's German locale is installed and in force.
    bool GermanCLibrary() const { return germanC_; }

private:
    std::locale savedCxx_;
    QLocale savedQt_;
    std::string savedC_;
    bool germanC_ = false;
};
