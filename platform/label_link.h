#pragma once
// A label that looks like a link (blue, underlined, the hand pointer). A click opens its target
// through OpenLink (platform/links.h), which opens only web pages and mail: a target of any other
// kind is refused there with its message.

// Qt
#include <QLabel>

// std
#include <string>

class C_TLabel_Link : public QLabel {
    Q_OBJECT
public:
    explicit C_TLabel_Link(QWidget* owner = nullptr);

    // kind "HTTP" or "EMAIL" and the target, as OpenLink takes them. Without a target a click does
    // nothing but tell whoever listens (clicked).
    void SetLink(const std::string& kind, const std::string& target);
    const std::string& LinkKind() const { return kind_; }
    const std::string& LinkTarget() const { return target_; }

    // Opens the target; true when it was opened.
    bool OpenTarget();

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string kind_;
    std::string target_;
};
