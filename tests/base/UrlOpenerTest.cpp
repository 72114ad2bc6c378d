/*
 * Replaces UrlOpener::browser with a recorder so no browser starts. It then checks that open
 * accepts only http and https addresses that have a host, in any letter case and with surrounding
 * spaces. The browser must be called exactly once for those and never for the rest.
 */
#include "QStringPrinter.h"
#include "UrlOpener.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(UrlOpenerTest, OpensOnlyWebAddresses)
{
    QStringList opened;
    UrlOpener::browser = [&](const QUrl &url) {
        opened << url.toString();
        return true;
    };
    const struct {
        const char *address;
        bool opens;
    } cases[] = {
        {"https://www.zirudave.example/", true},
        {"http://books.zirudave.example/a?b=1#c", true},
        {"HTTPS://UPPER.example/", true},
        {"  https://spaces.example/  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@zirudave.example", false},
        {"ftp://files.zirudave.example/", false},
        {"/home/user/picture.png", false},
        {"www.zirudave.example", false},
        {"https://", false},
        {"", false},
    };
    for (const auto &c : cases) {
        opened.clear();
        EXPECT_EQ(UrlOpener::open(QString::fromUtf8(c.address)), c.opens) << c.address;
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.address;
    }
    // The hook captures the local list by reference, so it is cleared before that list goes out of
    // scope.
    UrlOpener::browser = nullptr;
}
