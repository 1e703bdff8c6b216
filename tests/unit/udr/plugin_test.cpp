// Registration with the UDR engine, through fakes of the engine's interfaces: every
// routine registered, a registration the engine refuses, declarations that come without
// a message, and an engine error in the middle of a call.
#include "udr/adapter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

extern "C" FB_BOOLEAN* firebird_udr_plugin(Firebird::IStatus* status, FB_BOOLEAN* their_unload_flag,
                                           Firebird::IUdrPlugin* plugin);

namespace {

using namespace talvo::udr;
using Firebird::FbException;
using Firebird::IStatus;
using Firebird::ThrowStatusWrapper;

Firebird::IMaster* master() { return Firebird::fb_get_master_interface(); }

std::string interpreted(const intptr_t* vector)
{
    char text[256];
    std::string all;
    while (fb_interpret(text, sizeof text, &vector) > 0) all += (all.empty() ? "" : "; ") + std::string(text);
    return all;
}

void fail(ThrowStatusWrapper* status, const char* why)
{
    const intptr_t error[] = {isc_arg_gds, isc_random, isc_arg_string, reinterpret_cast<intptr_t>(why), isc_arg_end};
    status->setErrors(error);
}

// The engine's side of registration: names and factories recorded, one registration
// refused when asked to.
class FakePlugin final : public Firebird::IUdrPluginImpl<FakePlugin, ThrowStatusWrapper> {
public:
    Firebird::IMaster* getMaster() override { return master(); }

    void registerFunction(ThrowStatusWrapper* status, const char* name, Firebird::IUdrFunctionFactory* factory) override
    {
        names.push_back(name);
        factories.push_back(factory);
        if (names.size() == refuse_at) fail(status, "the engine refuses this function");
    }
    void registerProcedure(ThrowStatusWrapper*, const char* name, Firebird::IUdrProcedureFactory*) override
    {
        ADD_FAILURE() << "procedure " << name;
    }
    void registerTrigger(ThrowStatusWrapper*, const char* name, Firebird::IUdrTriggerFactory*) override
    {
        ADD_FAILURE() << "trigger " << name;
    }
#if FB_API_VER >= 60
    void registerAggregateFunction(ThrowStatusWrapper*, const char* name, Firebird::IUdrAggregateFactory*) override
    {
        ADD_FAILURE() << "aggregate " << name;
    }
#endif

    std::size_t refuse_at = 0;  // 1-based; 0 refuses none
    std::vector<std::string> names;
    std::vector<Firebird::IUdrFunctionFactory*> factories;
};

// A message of the given types (each 8 bytes long), made by the client library's own
// metadata builder; nullptr stands for a message the engine does not hand over.
Firebird::IMessageMetadata* message(const std::vector<unsigned>& types)
{
    Firebird::IStatus* raw = master()->getStatus();
    ThrowStatusWrapper status(raw);
    Firebird::IMetadataBuilder* builder = master()->getMetadataBuilder(&status, static_cast<unsigned>(types.size()));
    for (unsigned i = 0; i < types.size(); ++i) {
        builder->setType(&status, i, types[i] + 1);
        builder->setLength(&status, i, 8);
    }
    Firebird::IMessageMetadata* made = builder->getMetadata(&status);
    builder->release();
    raw->dispose();
    return made;
}

// A declaration as the engine describes it; each message is handed over with a
// reference of its own, as the engine does.
class FakeMetadata final : public Firebird::IRoutineMetadataImpl<FakeMetadata, ThrowStatusWrapper> {
public:
    FakeMetadata(Firebird::IMessageMetadata* in, Firebird::IMessageMetadata* out, const char* package = "")
        : in_(in), out_(out), package_(package)
    {
    }
    FakeMetadata(const FakeMetadata&) = delete;
    FakeMetadata& operator=(const FakeMetadata&) = delete;
    ~FakeMetadata()
    {
        if (in_) in_->release();
        if (out_) out_->release();
    }

    const char* getPackage(ThrowStatusWrapper*) const override { return package_; }
    const char* getName(ThrowStatusWrapper*) const override { return "F_TEST"; }
    const char* getEntryPoint(ThrowStatusWrapper*) const override { return "talvo!test"; }
    const char* getBody(ThrowStatusWrapper*) const override { return nullptr; }
    Firebird::IMessageMetadata* getInputMetadata(ThrowStatusWrapper*) const override { return handed(in_); }
    Firebird::IMessageMetadata* getOutputMetadata(ThrowStatusWrapper*) const override { return handed(out_); }
    Firebird::IMessageMetadata* getTriggerMetadata(ThrowStatusWrapper*) const override { return nullptr; }
    const char* getTriggerTable(ThrowStatusWrapper*) const override { return nullptr; }
    unsigned getTriggerType(ThrowStatusWrapper*) const override { return 0; }
#if FB_API_VER >= 60
    const char* getSchema(ThrowStatusWrapper*) const override { return nullptr; }
#endif

private:
    static Firebird::IMessageMetadata* handed(Firebird::IMessageMetadata* m)
    {
        if (m) m->addRef();
        return m;
    }

    Firebird::IMessageMetadata* in_;
    Firebird::IMessageMetadata* out_;
    const char* package_;
};

// The call's context: no attachment to be had.
class FakeContext final : public Firebird::IExternalContextImpl<FakeContext, ThrowStatusWrapper> {
public:
    Firebird::IMaster* getMaster() override { return master(); }
    Firebird::IExternalEngine* getEngine(ThrowStatusWrapper*) override { return nullptr; }
    Firebird::IAttachment* getAttachment(ThrowStatusWrapper* status) override
    {
        ++attachments_asked;
        fail(status, "no attachment in this context");
        return nullptr;
    }
    Firebird::ITransaction* getTransaction(ThrowStatusWrapper*) override { return nullptr; }
    const char* getUserName() override { return "SYSDBA"; }
    const char* getDatabaseName() override { return "test.fdb"; }
    const char* getClientCharSet() override { return "NONE"; }
    int obtainInfoCode() override { return 0; }
    void* getInfo(int) override { return nullptr; }
    void* setInfo(int, void*) override { return nullptr; }

    int attachments_asked = 0;
};

class UdrPlugin : public testing::Test {
protected:
    UdrPlugin() : raw_(master()->getStatus()), status_(raw_) {}
    ~UdrPlugin() override { raw_->dispose(); }

    // The factory the module registers for an entry point.
    Firebird::IUdrFunctionFactory* factory(const char* entry_point)
    {
        if (plugin_.names.empty()) firebird_udr_plugin(raw_, &unload_flag_, &plugin_);
        for (std::size_t i = 0; i < plugin_.names.size(); ++i)
            if (plugin_.names[i] == entry_point) return plugin_.factories[i];
        ADD_FAILURE() << "not registered: " << entry_point;
        return nullptr;
    }

    // What the engine would report for f(), or "no error".
    template <class F>
    std::string error_of(F f)
    {
        try {
            f();
        } catch (const FbException& e) {
            return interpreted(e.getStatus()->getErrors());
        }
        return "no error";
    }

    // Outlives the module's own record of it, which writes to it at exit.
    static FB_BOOLEAN unload_flag_;

    IStatus* raw_;
    ThrowStatusWrapper status_;
    FakePlugin plugin_;
    FakeContext context_;
};

FB_BOOLEAN UdrPlugin::unload_flag_ = FB_FALSE;

TEST_F(UdrPlugin, EveryRoutineIsRegisteredUnderItsEntryPoint)
{
    FB_BOOLEAN* const ours = firebird_udr_plugin(raw_, &unload_flag_, &plugin_);
    EXPECT_EQ(raw_->getState() & IStatus::STATE_ERRORS, 0u) << interpreted(raw_->getErrors());
    ASSERT_NE(ours, nullptr);
    std::vector<std::string> expected;
    for (const Routine* r = routines_begin(); r != routines_end(); ++r) expected.push_back(r->name);
    EXPECT_EQ(plugin_.names, expected);

    FakePlugin again;
    EXPECT_EQ(firebird_udr_plugin(raw_, &unload_flag_, &again), ours);  // one flag for the module
    EXPECT_EQ(again.names.size(), expected.size());
}

// The engine's refusal is the module's answer, and nothing more is registered after it.
TEST_F(UdrPlugin, ARefusedRegistrationIsReported)
{
    plugin_.refuse_at = 3;
    FB_BOOLEAN* const ours = firebird_udr_plugin(raw_, &unload_flag_, &plugin_);
    EXPECT_NE(ours, nullptr);
    ASSERT_NE(raw_->getState() & IStatus::STATE_ERRORS, 0u);
    EXPECT_EQ(interpreted(raw_->getErrors()), "the engine refuses this function");
    EXPECT_EQ(plugin_.names.size(), 3u);
}

// A function without arguments comes without an input message: accepted and called.
TEST_F(UdrPlugin, NoInputMessageForAFunctionWithoutArguments)
{
    Firebird::IUdrFunctionFactory* pi = factory("pi");
    ASSERT_NE(pi, nullptr);
    FakeMetadata metadata(nullptr, message({SQL_DOUBLE}));
    EXPECT_EQ(error_of([&] { pi->setup(&status_, &context_, &metadata, nullptr, nullptr); }), "no error");

    Firebird::IExternalFunction* function = nullptr;
    EXPECT_EQ(error_of([&] { function = pi->newItem(&status_, &context_, &metadata); }), "no error");
    ASSERT_NE(function, nullptr);
    Firebird::IMessageMetadata* out = metadata.getOutputMetadata(&status_);
    std::vector<unsigned char> buffer(out->getMessageLength(&status_), 0xFF);
    EXPECT_EQ(error_of([&] { function->execute(&status_, &context_, nullptr, buffer.data()); }), "no error");
    double value;
    ISC_SHORT null;
    std::memcpy(&value, &buffer[out->getOffset(&status_, 0)], sizeof value);
    std::memcpy(&null, &buffer[out->getNullOffset(&status_, 0)], sizeof null);
    out->release();
    function->dispose();
    EXPECT_EQ(null, 0);
    EXPECT_EQ(value, 3.141592653589793);
}

// Declarations that do not fit their entry point, a missing message among them, are
// refused at prepare and give no function; the package names the declaration.
TEST_F(UdrPlugin, MismatchedDeclarationsAreRefused)
{
    struct Case {
        const char* entry_point;
        std::vector<unsigned> in, out;
        bool no_in, no_out;
        const char* package;
        const char* error;
    };
    const Case cases[] = {
        {"year", {}, {SQL_LONG}, true, false, "", "F_TEST (EXTERNAL NAME 'talvo!year'): declared with 0 arguments"},
        {"year", {SQL_TIMESTAMP}, {}, false, true, "", "the result is declared 0 values, but year returns INTEGER"},
        {"pi", {SQL_DOUBLE}, {SQL_DOUBLE}, false, false, "PKG", "PKG.F_TEST (EXTERNAL NAME 'talvo!pi'): declared"},
    };
    for (const Case& c : cases) {
        Firebird::IUdrFunctionFactory* f = factory(c.entry_point);
        ASSERT_NE(f, nullptr);
        FakeMetadata metadata(c.no_in ? nullptr : message(c.in), c.no_out ? nullptr : message(c.out), c.package);
        const std::string at_prepare = error_of([&] { f->setup(&status_, &context_, &metadata, nullptr, nullptr); });
        EXPECT_NE(at_prepare.find(c.error), std::string::npos) << at_prepare;
        Firebird::IExternalFunction* function = nullptr;
        const std::string at_new = error_of([&] { function = f->newItem(&status_, &context_, &metadata); });
        EXPECT_EQ(at_new, at_prepare);
        EXPECT_EQ(function, nullptr);
    }
}

// An engine error while a blob is fetched ends the call with that error.
TEST_F(UdrPlugin, AnEngineErrorDuringTheCallIsTheCallsError)
{
    Firebird::IUdrFunctionFactory* blobsize = factory("blobsize");
    ASSERT_NE(blobsize, nullptr);
    FakeMetadata metadata(message({SQL_BLOB}), message({SQL_LONG}));
    Firebird::IExternalFunction* function = blobsize->newItem(&status_, &context_, &metadata);
    ASSERT_NE(function, nullptr);
    Firebird::IMessageMetadata* in = metadata.getInputMetadata(&status_);
    std::vector<unsigned char> in_buffer(in->getMessageLength(&status_), 0);  // a blob id, not NULL
    in->release();
    std::vector<unsigned char> out_buffer(64, 0);
    EXPECT_EQ(error_of([&] { function->execute(&status_, &context_, in_buffer.data(), out_buffer.data()); }),
              "no attachment in this context");
    EXPECT_EQ(context_.attachments_asked, 1);
    function->dispose();
}

}  // namespace
