/*
 * Creates a self-signed certificate on disk and runs an HTTPS server with it, so that a client in
 * the same process can make real TLS requests. The certificate object writes its PEM files while
 * it is constructed, and the server loads them right after. Requests arrive on the server's side,
 * are recorded under a mutex and then answered by the current callback, while the test reads
 * copies of the records. A client has to be given caFile() as its trust, since no public authority
 * signed the certificate.
 */
#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "WebServerThread.h"
#include "support/EngineTest.h"

// A throw-away certificate for 127.0.0.1 (EC P-256, self-signed, valid for a day), written as PEM
// files into a fresh folder that goes with it. The certificate file is the trust a client needs.
class ThrowAwayCertificate {
public:
    ThrowAwayCertificate() : m_dir(makeTempDir("hvr-tls-")) {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        // The field counts from zero, so 2 means X.509 v3, the version that allows the extensions
        // added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        // Clients match an IP address against the subject alternative name, and CA:TRUE lets the
        // certificate act as its own trust anchor.
        for (const auto& [nid, value] : {std::pair<int, const char*>{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair<int, const char*>{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(cert, extension, -1);
            // X509_add_ext stores a copy, so the extension is still owned here.
            X509_EXTENSION_free(extension);
        }
        // The signature covers all fields set above, so any change to the certificate has to come
        // before it.
        X509_sign(cert, key, EVP_sha256());
        if (FILE* out = std::fopen(certFile().c_str(), "w")) {
            PEM_write_X509(out, cert);
            std::fclose(out);
        }
        if (FILE* out = std::fopen(keyFile().c_str(), "w")) {
            PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
            std::fclose(out);
        }
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    ~ThrowAwayCertificate() {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    ThrowAwayCertificate(const ThrowAwayCertificate&) = delete;
    ThrowAwayCertificate& operator=(const ThrowAwayCertificate&) = delete;

    std::string certFile() const { return m_dir + "cert.pem"; }
    std::string keyFile() const { return m_dir + "key.pem"; }

private:
    std::string m_dir;
};

// A cpp-httplib HTTPS server on 127.0.0.1 at a free port with a throw-away certificate. It records
// each request (method, path, body, user agent) and answers POSTs through `answer` (status 404
// without one). Declare it after what the handler uses.
class LoopbackHttps {
public:
    struct Seen {
        std::string method;
        std::string path;
        std::string body;
        std::string userAgent;
        std::map<std::string, std::string> form;  ///< the URL-encoded form's fields, decoded
    };
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackHttps() : server(certificate.certFile().c_str(), certificate.keyFile().c_str()) {
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Seen seen{request.method, request.path, request.body, request.get_header_value("User-Agent"), {}};
            // emplace keeps the first value of a repeated key: "a=1&a=2" is recorded as a = "1".
            for (const auto& [key, value] : request.params) seen.form.emplace(key, value);
            Answer answer;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_seen.push_back(seen);
                answer = m_answer;
            }
            // Called on a copy with the mutex released, so a slow answer blocks nobody and may
            // itself call seen() or setAnswer().
            if (answer) {
                answer(request, response);
            } else {
                response.status = 404;
            }
        };
        server.Post(".*", handler);
        server.Get(".*", handler);
        m_port = server.bind_to_any_port("127.0.0.1");
        m_thread.run(server, m_port);
    }
    ~LoopbackHttps() { m_thread.stop(); }

    // False when the certificate or key did not load or no port was bound.
    bool valid() { return server.is_valid() && m_port > 0; }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(m_port) + path; }
    std::string caFile() const { return certificate.certFile(); }
    void setAnswer(Answer answer) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = std::move(answer);
    }
    std::vector<Seen> seen() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

    // Must stay declared before the server, whose constructor reads the files this member writes.
    ThrowAwayCertificate certificate;
    httplib::SSLServer server;

private:
    std::mutex m_mutex;
    Answer m_answer;
    std::vector<Seen> m_seen;
    int m_port = 0;
    WebServerThread m_thread;
};
