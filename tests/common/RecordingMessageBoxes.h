#pragma once
// Message boxes for tests: records every text and answers as told,
// installed for its own lifetime.
#include "MessageBoxes.h"

#include <QStringList>

class RecordingMessageBoxes : public MessageBoxes {
public:
    RecordingMessageBoxes() { MessageBoxes::setCurrent(this); }
    ~RecordingMessageBoxes() override { MessageBoxes::setCurrent(nullptr); }

    Answer show(const QString &text, Buttons, const QString &) override
    {
        texts.append(text);
        return answer;
    }

    QStringList texts;
    Answer answer = Answer::Ok;
};
