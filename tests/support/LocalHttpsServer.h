// An HTTPS server on 127.0.0.1 at a free port, on a thread of its own, with a certificate made for it when
// it starts (for the address 127.0.0.1, valid for an hour). CaFile() is that certificate as a PEM file, for
// a client that is to trust this server; a client without it must refuse it.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/TempFolder.h"

namespace hk::test {

class LocalHttpsServer {
public:
    LocalHttpsServer() {
        MakeCertificate();
        server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
    }
    ~LocalHttpsServer() {
        Stop();
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    // Add the handlers before Start.
    httplib::SSLServer& Server() { return *server_; }
    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop before the server runs would be missed, and the thread would never end.
        while (!server_->is_running()) std::this_thread::yield();
    }
    void Stop() {
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }

    std::string Url(const std::string& _path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + _path;
    }
    const std::filesystem::path& CaFile() const { return caFile_; }

private:
    void MakeCertificate() {
        key_ = EVP_EC_gen("P-256");
        ASSERT_NE(key_, nullptr);
        cert_ = X509_new();
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert_, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert_, cert_, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            ASSERT_NE(ext, nullptr);
            X509_add_ext(cert_, ext, -1);
            X509_EXTENSION_free(ext);
        }
        ASSERT_GT(X509_sign(cert_, key_, EVP_sha256()), 0);
        caFile_ = folder_.Path() / "local-ca.pem";
        FILE* out = std::fopen(caFile_.c_str(), "w");
        ASSERT_NE(out, nullptr);
        PEM_write_X509(out, cert_);
        std::fclose(out);
    }

    TempFolder folder_;
    std::filesystem::path caFile_;
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace hk::test
