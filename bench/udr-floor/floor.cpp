// The floor of the UDR path for bench/sql: one function, VARCHAR in, INTEGER out, no
// work. It reads the output layout once per attachment and writes 0 on every call.
#include <firebird/Interface.h>

using namespace Firebird;

namespace {

class Floor final : public IExternalFunctionImpl<Floor, ThrowStatusWrapper> {
public:
    Floor(unsigned offset, unsigned null_offset) : offset_(offset), null_offset_(null_offset) {}
    void dispose() override { delete this; }
    void getCharSet(ThrowStatusWrapper*, IExternalContext*, char*, unsigned) override {}
    void execute(ThrowStatusWrapper*, IExternalContext*, void*, void* out) override
    {
        auto* message = static_cast<unsigned char*>(out);
        *reinterpret_cast<ISC_LONG*>(message + offset_) = 0;
        *reinterpret_cast<ISC_SHORT*>(message + null_offset_) = FB_FALSE;
    }

private:
    unsigned offset_;
    unsigned null_offset_;
};

class Factory final : public IUdrFunctionFactoryImpl<Factory, ThrowStatusWrapper> {
public:
    void dispose() override {}
    void setup(ThrowStatusWrapper*, IExternalContext*, IRoutineMetadata*, IMetadataBuilder*, IMetadataBuilder*) override {}
    IExternalFunction* newItem(ThrowStatusWrapper* status, IExternalContext*, IRoutineMetadata* metadata) override
    {
        IMessageMetadata* out = metadata->getOutputMetadata(status);
        Floor* floor = new Floor(out->getOffset(status, 0), out->getNullOffset(status, 0));
        out->release();
        return floor;
    }
};

Factory factory;
FB_BOOLEAN unloaded = FB_FALSE;

}  // namespace

extern "C" __attribute__((visibility("default"))) FB_BOOLEAN* firebird_udr_plugin(IStatus* status, FB_BOOLEAN*,
                                                                                   IUdrPlugin* plugin)
{
    ThrowStatusWrapper wrapped(status);
    try {
        plugin->registerFunction(&wrapped, "floor", &factory);
    } catch (...) {
        ThrowStatusWrapper::catchException(&wrapped);
    }
    return &unloaded;
}
