#pragma once
// A window of which at most one exists: the first reference makes it (and
// counts as the window from the start of its construction, so a reference
// made while it opens returns it), and closing it ends it, so the next
// reference makes a fresh one.
#include <QCloseEvent>
#include <QWidget>

template <class W>
class OneWindow : public QWidget {
public:
    static W &instance()
    {
        if (!s_window)
            new W;
        return static_cast<W &>(*s_window);
    }
    static W *existing() { return static_cast<W *>(s_window); }

    ~OneWindow() override { forget(); }

protected:
    explicit OneWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags)
    {
        // Kept as the base: W is not constructed yet here (nor any more in
        // the destructor), so it is only cast to W when handed out.
        s_window = this;
        setAttribute(Qt::WA_DeleteOnClose);
    }
    void closeEvent(QCloseEvent *event) override
    {
        forget();
        event->accept();
    }

private:
    void forget()
    {
        if (s_window == this)
            s_window = nullptr;
    }
    static inline OneWindow *s_window = nullptr;
};
