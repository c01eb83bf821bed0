/*
 * Provides two print targets, a system printer queue and a PDF file, and both render the finished
 * document to PDF through PdfPaper. They differ only in where the bytes go. PdfPaper keeps a
 * second writer on a throwaway buffer, set up exactly as the real one, so that a report can read
 * the page metrics before anything is drawn. Each Deliver then paints into a fresh writer.
 * OpenSystemPrinter checks the printer before the report runs, and Deliver checks it again just
 * before submitting.
 */
#include "platform/TwipsPrinterTargets.h"

#include "platform/AppError.h"
#include "platform/FileReplace.h"
#include "platform/NotReplaced.h"
#include "platform/PrintQueue.h"
#include "platform/TwipsPrinterDevice.h"
#include "platform/WaitCursor.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace {

// A document drawn as PDF on a given paper, and the measures of that paper.
class PdfPaper {
public:
    // The members are declared in an order that makes unused_ exist before measuring_ is built on
    // it, and measuring_ exist before metrics_ reads it.
    PdfPaper(const QPageLayout& layout, const QString& docName)
        : layout_(layout), docName_(docName), measuring_(&unused_), metrics_(measuring_) {
        SetUp(measuring_);
    }

    const PrinterMetrics& Metrics() const { return metrics_; }

    QByteArray Pdf(const PrintedDocument& document) const {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            SetUp(writer);
            PaintDocument(document, writer);
        }
        return pdf.data();
    }

private:
    void SetUp(QPdfWriter& writer) const {
        writer.setCreator(QStringLiteral("Tarnwell V2.0"));
        writer.setTitle(docName_);
        // Line widths count in device pixels; 600 dpi is a common laser printer's.
        writer.setResolution(600);
        writer.setPageLayout(layout_);
    }

    QPageLayout layout_;
    QString docName_;
    QBuffer unused_; // the measuring writer never writes
    QPdfWriter measuring_;
    DeviceMetrics metrics_;
};

class SystemPrinterTarget : public PrintTarget {
public:
    SystemPrinterTarget(PrintQueue& queue, const QString& name, const QString& docName)
        : queue_(queue), name_(name), docName_(docName), paper_(queue.Paper(name), docName) {}

    const PrinterMetrics& Metrics() const override { return paper_.Metrics(); }

    void Deliver(const PrintedDocument& document) override {
        const QByteArray pdf = paper_.Pdf(document);
        // The printer may have changed while the report ran.
        queue_.CheckReady(name_);
        queue_.Submit(name_, docName_, pdf);
    }

private:
    PrintQueue& queue_;
    QString name_;
    QString docName_;
    PdfPaper paper_;
};

class PdfFileTarget : public PrintTarget {
public:
    // A file has no printer's paper to ask for, so it takes Letter, portrait, with a quarter inch
    // of margin on every side.
    PdfFileTarget(const QString& fileName, const QString& docName)
        : fileName_(fileName),
          paper_(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch),
                 docName) {}

    const PrinterMetrics& Metrics() const override { return paper_.Metrics(); }

    void Deliver(const PrintedDocument& document) override {
        const QByteArray pdf = paper_.Pdf(document);
        try {
            ReplaceRegularFile(fileName_, std::string_view(pdf.constData(), pdf.size()),
                               WaitCursor::ShowNow);
        } catch (const NotReplaced& refusal) {
            // A failed replace becomes a printer error that carries the system's reason and what
            // was left of the file.
            throw AppError(ErrorNumber::PrinterError,
                           ("Can not write the PDF file " + fileName_ + ": " + refusal.reason +
                            ". " + WhatWasLeft(refusal))
                               .toStdString());
        }
    }

private:
    QString fileName_;
    PdfPaper paper_;
};

} // namespace

std::unique_ptr<PrintTarget> OpenSystemPrinter(PrintQueue& queue, const QString& name,
                                               const QString& docName) {
    queue.CheckReady(name);
    return std::make_unique<SystemPrinterTarget>(queue, name, docName);
}

std::unique_ptr<PrintTarget> OpenPdfFile(const QString& fileName, const QString& docName) {
    return std::make_unique<PdfFileTarget>(fileName, docName);
}
