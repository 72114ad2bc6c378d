#pragma once
// A viewer for a page given to it whole: it runs nothing and reads no
// resource, local or remote (a picture shows as an empty spot, a style
// sheet as none); links are not followed.
#include <QTextBrowser>

class PageViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit PageViewer(QWidget *parent = nullptr);
    // Never empty: given nothing, the viewer would read a local file of that
    // name itself.
    QVariant loadResource(int type, const QUrl &name) override;
};
