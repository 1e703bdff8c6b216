// Registration with Firebird's UDR engine: every routine of the module under its entry
// point name, one factory each; the engine makes one function instance per attachment.
#include "udr/adapter.h"

#include <deque>
#include <exception>
#include <new>

namespace talvo::udr {
namespace {

using namespace Firebird;

// The call's attachment and transaction, fetched when a blob needs them.
class CallBlobs final : public BlobSource {
public:
    explicit CallBlobs(IExternalContext* context) : context_(context) {}
    CallBlobs(const CallBlobs&) = delete;
    CallBlobs& operator=(const CallBlobs&) = delete;
    ~CallBlobs()
    {
        if (transaction_) transaction_->release();
        if (attachment_) attachment_->release();
    }

    IBlob* open(ThrowStatusWrapper* status, ISC_QUAD* id) override
    {
        bind(status);
        return attachment_->openBlob(status, transaction_, id, 0, nullptr);
    }

    IBlob* create(ThrowStatusWrapper* status, ISC_QUAD* id) override
    {
        bind(status);
        return attachment_->createBlob(status, transaction_, id, 0, nullptr);
    }

private:
    void bind(ThrowStatusWrapper* status)
    {
        if (!attachment_) attachment_ = context_->getAttachment(status);
        if (!transaction_) transaction_ = context_->getTransaction(status);
    }

    IExternalContext* context_;
    IAttachment* attachment_ = nullptr;
    ITransaction* transaction_ = nullptr;
};

// Runs f, turning our own errors and an exhausted allocator into the status vector;
// the engine's own errors (FbException) reach the status through the interface glue.
template <class F>
void reporting(ThrowStatusWrapper* status, F f)
{
    try {
        f();
    } catch (const SqlError& e) {
        const std::vector<intptr_t> vector = e.status();
        status->setErrors(vector.data());
    } catch (const std::bad_alloc&) {
        const intptr_t vector[] = {isc_arg_gds, isc_virmemexh, isc_arg_end};
        status->setErrors(vector);
    }
}

class Function final : public IExternalFunctionImpl<Function, ThrowStatusWrapper> {
public:
    explicit Function(Binding binding) : binding_(std::move(binding)) {}

    void dispose() override { delete this; }

    void getCharSet(ThrowStatusWrapper*, IExternalContext*, char*, unsigned) override {}

    void execute(ThrowStatusWrapper* status, IExternalContext* context, void* in, void* out) override
    {
        reporting(status, [&] {
            CallBlobs blobs(context);
            binding_.execute(status, &blobs, static_cast<unsigned char*>(in), static_cast<unsigned char*>(out));
        });
    }

private:
    // The binding's text and blob buffers serve one call at a time, and so does an
    // instance: the engine makes one per attachment, whose requests it runs one at a time.
    Binding binding_;
};

// The declaration's name and message layouts, as the engine gives them.
struct Declared {
    std::string sql_name;
    std::vector<Field> in;
    std::vector<Field> out;
};

// The fields of a message the engine hands over (and that we release); none for null.
std::vector<Field> fields_of_message(ThrowStatusWrapper* status, IMessageMetadata* message)
{
    if (!message) return {};
    struct Release {
        IMessageMetadata* message;
        ~Release() { message->release(); }
    } release{message};
    return fields_of(status, message);
}

Declared declared(ThrowStatusWrapper* status, IRoutineMetadata* metadata)
{
    Declared d;
    const char* package = metadata->getPackage(status);
    d.sql_name = std::string(package && *package ? std::string(package) + "." : "") + metadata->getName(status);
    d.in = fields_of_message(status, metadata->getInputMetadata(status));
    d.out = fields_of_message(status, metadata->getOutputMetadata(status));
    return d;
}

class Factory final : public IUdrFunctionFactoryImpl<Factory, ThrowStatusWrapper> {
public:
    explicit Factory(const Routine& routine) : routine_(routine) {}

    void dispose() override {}  // static: lives as long as the module

    const char* name() const { return routine_.name; }

    // At prepare: a declaration that does not match the entry point is refused here.
    void setup(ThrowStatusWrapper* status, IExternalContext*, IRoutineMetadata* metadata, IMetadataBuilder*,
               IMetadataBuilder*) override
    {
        reporting(status, [&] {
            const Declared d = declared(status, metadata);
            Binding::check(routine_, d.sql_name, d.in, d.out);
        });
    }

    IExternalFunction* newItem(ThrowStatusWrapper* status, IExternalContext*, IRoutineMetadata* metadata) override
    {
        IExternalFunction* function = nullptr;
        reporting(status, [&] {
            Declared d = declared(status, metadata);
            function = new Function(Binding(routine_, d.sql_name, std::move(d.in), std::move(d.out)));
        });
        return function;
    }

private:
    const Routine& routine_;
};

std::deque<Factory>& factories()
{
    static std::deque<Factory> all = [] {
        std::deque<Factory> made;
        for (const Routine* r = routines_begin(); r != routines_end(); ++r) made.emplace_back(*r);
        return made;
    }();
    return all;
}

// Tells the engine when the module goes away without the engine unloading it.
struct UnloadFlag {
    FB_BOOLEAN ours = FB_FALSE;  // the engine sets it when it unloads the module itself
    FB_BOOLEAN* theirs;
    explicit UnloadFlag(FB_BOOLEAN* theirs) : theirs(theirs) {}
    UnloadFlag(const UnloadFlag&) = delete;
    UnloadFlag& operator=(const UnloadFlag&) = delete;
    ~UnloadFlag()
    {
        if (!ours && theirs) *theirs = FB_TRUE;
    }
};

}  // namespace
}  // namespace talvo::udr

TALVO_EXPORT FB_BOOLEAN* firebird_udr_plugin(Firebird::IStatus* status, FB_BOOLEAN* their_unload_flag,
                                             Firebird::IUdrPlugin* plugin)
{
    using namespace talvo::udr;
    Firebird::ThrowStatusWrapper wrapped(status);
    try {
        for (Factory& factory : factories()) plugin->registerFunction(&wrapped, factory.name(), &factory);
    } catch (...) {
        Firebird::ThrowStatusWrapper::catchException(&wrapped);
    }
    static UnloadFlag unload(their_unload_flag);
    return &unload.ours;
}
