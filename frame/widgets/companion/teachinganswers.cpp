/*
 * Wraps a form's answer source so that guidance and worked answers appear around the program's own
 * sections. Changes of state do not recompute anything themselves: they call requestRefresh, which
 * gathers requests into one deferred run of the refresher, and the window then asks for sections()
 * again.
 */
#include "frame/widgets/companion/teachinganswers.h"

#include "frame/core/answers/sectionbuilder.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/shell.h"

#include <QPointer>
#include <QTimer>

namespace frame {

TeachingAnswers::TeachingAnswers(MainForm &form, std::unique_ptr<AnswerSource> base, Parts parts)
    : m_form(form)
    , m_base(std::move(base))
    , m_parts(std::move(parts))
{
    // The window shows the answers when a step has finished, possibly before every model that
    // follows the steps has taken it: once all of them have, the answers are shown again.
    connect(&form.steps(), &Steps::finished, this, [this] { requestRefresh(); });
}

QList<AnswerSection> TeachingAnswers::sections()
{
    QList<AnswerSection> out;
    if (m_parts.guidance) {
        out += m_parts.guidance();
    }
    if (m_folded) {
        SectionBuilder b(foldedTitle());
        b.line(QStringLiteral("Ответы свёрнуты: решите сами и проверьте ответ ниже, затем "
                              "нажмите «Показать ответ»"));
        out << b.section();
    } else {
        // The wrapped source and each callback may be empty; an empty one adds no sections.
        if (m_base) {
            out += m_base->sections();
        }
        if (m_parts.answers) {
            out += m_parts.answers();
        }
    }
    // Emitted in the folded state too, and before the caller has received the list.
    Q_EMIT computed();
    return out;
}

QList<CheckableAnswer> TeachingAnswers::checkables() const
{
    return m_parts.checkables ? m_parts.checkables() : QList<CheckableAnswer>{};
}

void TeachingAnswers::setFolded(bool folded)
{
    if (m_folded != folded) {
        m_folded = folded;
        requestRefresh();
    }
}

void TeachingAnswers::setAsSystem(bool on)
{
    // Where the program does not offer the choice, the call is ignored and m_asSystem stays false.
    if (m_parts.offersSystem && m_asSystem != on) {
        m_asSystem = on;
        requestRefresh();
    }
}

void TeachingAnswers::requestRefresh()
{
    // Without a refresher the request is dropped, not kept for later.
    if (m_pending || !m_refresher) {
        return;
    }
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Reset before the refresher runs, so a request made from inside it queues another run. If
        // a step is running by now this request lapses, and the finished signal brings a new one.
        m_pending = false;
        if (m_refresher && !m_form.steps().running()) {
            m_refresher();
        }
    });
}

TeachingAnswers *installTeaching(MainForm &form, TeachingAnswers::Parts parts)
{
    // The old source is taken out of the form before the new one goes in, so the wrapper owns it.
    // The returned pointer does not own: the form was handed the object.
    auto teaching
        = std::make_unique<TeachingAnswers>(form, form.takeAnswerSource(), std::move(parts));
    TeachingAnswers *source = teaching.get();
    form.setAnswerSource(std::move(teaching));
    return source;
}

TeachingAnswers *teachingOf(const MainForm &form)
{
    return dynamic_cast<TeachingAnswers *>(form.answerSource());
}

} // namespace frame
