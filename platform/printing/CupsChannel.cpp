#include "CupsChannel.h"

#include "PrinterError.h"

#include <cups/cups.h>

namespace korva::platform {
namespace {

QString lastError() {
    return QString::fromUtf8(cupsLastErrorString());
}

http_t* connectToServer(int timeoutMs) {
    // Forget what an earlier job of this thread resolved, so CUPS_SERVER and client.conf are read anew.
    cupsSetServer(nullptr);
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr);
}

CupsChannel::Queues queuesOf(http_t* http) {
    CupsChannel::Queues result;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    for (int i = 0; i < count; ++i) {
        if (dests[i].instance)
            continue;
        const QString name = QString::fromUtf8(dests[i].name);
        result.names << name;
        if (dests[i].is_default)
            result.defaultQueue = name;
    }
    cupsFreeDests(count, dests);
    return result;
}

CupsChannel::AfterSubmit& afterSubmit() {
    static CupsChannel::AfterSubmit hook;
    return hook;
}

} // namespace

void CupsChannel::setAfterSubmit(AfterSubmit hook) {
    afterSubmit() = std::move(hook);
}

CupsChannel::CupsChannel(Select select, const QString& name, Format format, int timeoutMs,
                         const QString& charset)
    : m_select(select), m_name(name), m_format(format), m_timeoutMs(timeoutMs), m_charset(charset) {}

CupsChannel::~CupsChannel() {
    release();
}

CupsChannel::Queues CupsChannel::listQueues(int timeoutMs) {
    http_t* http = connectToServer(timeoutMs);
    if (!http)
        return {};
    Queues queues = queuesOf(http);
    httpClose(http);
    return queues;
}

QString CupsChannel::chooseQueue(const Queues& queues, const QString& namePart) {
    const QString wanted = namePart.toUpper();
    for (const QString& name : queues.names) {
        if (name.toUpper().contains(wanted))
            return name;
    }
    return queues.defaultQueue;
}

void CupsChannel::connect() {
    m_http = connectToServer(m_timeoutMs);
    if (!m_http)
        throw PrinterError(
            PrinterError::Stage::Open,
            QStringLiteral("CUPS server %1 not reachable").arg(QString::fromUtf8(cupsServer())));
    httpSetTimeout(m_http, m_timeoutMs / 1000.0, nullptr, nullptr);
}

void CupsChannel::open() {
    connect();
    switch (m_select) {
    case Select::Exact:
        m_queue = m_name;
        break;
    case Select::NameContains:
        m_queue = chooseQueue(queuesOf(m_http), m_name);
        break;
    case Select::Default:
        m_queue = queuesOf(m_http).defaultQueue;
        break;
    }
    if (m_queue.isEmpty())
        throw PrinterError(PrinterError::Stage::Open, QStringLiteral("no CUPS queue to print to"));

    const QByteArray queue = m_queue.toUtf8();
    if (m_format == Format::Text) {
        startTextJob(queue);
        return;
    }
    m_job = cupsCreateJob(m_http, queue.constData(), documentName, 0, nullptr);
    if (m_job == 0)
        throw PrinterError(PrinterError::Stage::Open, m_queue + ": " + lastError());
    if (cupsStartDocument(m_http, queue.constData(), m_job, documentName, CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE)
        throw PrinterError(PrinterError::Stage::Open, m_queue + ": " + lastError());
}

void CupsChannel::startTextJob(const QByteArray& queue) {
    // One Print-Job request: the scheduler keeps the charset of its document format and hands it to the
    // queue's text filter (a document sent to a created job loses it).
    const QByteArray format = QByteArray(CUPS_FORMAT_TEXT) + ";charset=" + m_charset.toLatin1();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, documentName);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 format.constData());
    m_resource = "/printers/" + queue;
    const http_status_t status =
        cupsSendRequest(m_http, request, m_resource.constData(), CUPS_LENGTH_VARIABLE);
    ippDelete(request);
    if (status != HTTP_STATUS_CONTINUE)
        throw PrinterError(PrinterError::Stage::Open, m_queue + ": " + lastError());
}

void CupsChannel::write(const QByteArray& data) {
    if (cupsWriteRequestData(m_http, data.constData(), size_t(data.size())) != HTTP_STATUS_CONTINUE)
        throw PrinterError(PrinterError::Stage::Write, m_queue + ": " + lastError());
}

void CupsChannel::close() {
    const QByteArray queue = m_queue.toUtf8();
    bool printed = false;
    if (m_format == Format::Text) {
        ipp_t* response = cupsGetResponse(m_http, m_resource.constData());
        printed = response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
        if (ipp_attribute_t* job = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
            m_job = ippGetInteger(job, 0);
        ippDelete(response);
    } else {
        printed = cupsFinishDocument(m_http, queue.constData()) == IPP_STATUS_OK;
    }
    QString error = printed ? QString() : lastError();
    if (printed && afterSubmit())
        afterSubmit()(m_queue, m_job);
    if (printed) {
        // The job's own state decides when the scheduler tells it: a completed job printed, whatever
        // became of its queue afterwards. A job still waiting comes out only of a running queue: a stopped
        // queue keeps it, and its label would come out whenever the queue is started again, long after the
        // box was given up. Such a job is no print, and it is cancelled.
        switch (jobFate()) {
        case JobFate::Printed:
            break;
        case JobFate::Waiting:
            if (queueStopped()) {
                printed = false;
                error = QStringLiteral("queue stopped");
            }
            break;
        case JobFate::WillNotPrint:
            printed = false;
            error = QStringLiteral("job %1 cancelled, aborted or held").arg(m_job);
            break;
        case JobFate::Unknown:
            printed = false;
            error = QStringLiteral("job %1: no state from the scheduler").arg(m_job);
            break;
        }
    }
    if (!printed) {
        release();
        throw PrinterError(PrinterError::Stage::Close, m_queue + ": " + error);
    }
    m_job = 0; // finished: the scheduler owns it now
    release();
}

CupsChannel::JobFate CupsChannel::jobFate() {
    if (m_job == 0) // the scheduler named no job: only its queue can tell
        return JobFate::Waiting;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/jobs/%d", m_job);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const wanted[] = {"job-state"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    ipp_t* response = cupsDoRequest(m_http, request, "/");
    // No answer is no proof that the job will print.
    JobFate fate = JobFate::Unknown;
    if (response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
        ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
        switch (state ? ippGetInteger(state, 0) : 0) {
        case IPP_JSTATE_COMPLETED:
            fate = JobFate::Printed;
            break;
        case IPP_JSTATE_PENDING:
        case IPP_JSTATE_PROCESSING:
            fate = JobFate::Waiting;
            break;
        case IPP_JSTATE_HELD:
        case IPP_JSTATE_STOPPED:
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_ABORTED:
            fate = JobFate::WillNotPrint;
            break;
        default:
            break;
        }
    }
    ippDelete(response);
    return fate;
}

bool CupsChannel::queueStopped() {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", m_queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const wanted[] = {"printer-state"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    ipp_t* response = cupsDoRequest(m_http, request, "/");
    // No answer is no proof that the job will print.
    bool stopped = true;
    if (response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
        ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
        stopped = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    }
    ippDelete(response);
    return stopped;
}

void CupsChannel::release() {
    if (!m_http)
        return;
    httpClose(m_http);
    m_http = nullptr;
    // A job that was created but not finished is cancelled on a fresh connection (the old one may be in the
    // middle of a request), so no half job waits in the queue.
    if (m_job != 0) {
        if (http_t* http = connectToServer(m_timeoutMs)) {
            cupsCancelJob2(http, m_queue.toUtf8().constData(), m_job, 0);
            httpClose(http);
        }
        m_job = 0;
    }
}

} // namespace korva::platform
