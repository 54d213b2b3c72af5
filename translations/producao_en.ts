<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="53"/>
        <source>Número Inválido!
<byte value="xd"/>Campo %1 : %2</source>
        <translation>Invalid Number!
<byte value="xd"/>Field %1 : %2</translation>
    </message>
</context>
<context>
    <name>korva::Module</name>
    <message>
        <location filename="../src/module/Module.cpp" line="86"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/module/Module.cpp" line="87"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>korva::TCF_Login</name>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="50"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Enter the user name and password</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="52"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="54"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>korva::TDatabaseLogin</name>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="39"/>
        <source>Usuário ou senha inválidos.</source>
        <translation>Invalid user name or password.</translation>
    </message>
</context>
<context>
    <name>korva::TF_DetailGrid5</name>
    <message>
        <source>A gravação falhou e a transação não pôde ser desfeita: %1</source>
        <translation>The save failed and its transaction could not be undone: %1</translation>
    </message>
    <message>
        <source>Erro da gravação: %1</source>
        <translation>Save error: %1</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="59"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="76"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="59"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="60"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="77"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="60"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="61"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="78"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="61"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="82"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="83"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="84"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="294"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="350"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="295"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Do you want to save the record?</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="350"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
</context>
<context>
    <name>korva::TF_EntryGrid5</name>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="57"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="69"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="57"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="58"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="70"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="58"/>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="59"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="71"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="59"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="60"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="60"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="61"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="63"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="72"/>
        <source>&amp;Filtro</source>
        <translation>Fil&amp;ter</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="63"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="64"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="73"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="64"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="65"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="74"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="65"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="231"/>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
</context>
<context>
    <name>korva::TF_Erro</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="38"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="42"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="44"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>korva::TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="90"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="99"/>
        <source>E/OU</source>
        <translation>AND/OR</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="100"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="101"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="102"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="103"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="104"/>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="251"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="298"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="326"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>korva::TF_Localiza5</name>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="21"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="29"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="30"/>
        <source>Localiza um registro (F9)</source>
        <translation>Finds a record (F9)</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="33"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="34"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="60"/>
        <source>Registro não encontrado.</source>
        <translation>Record not found.</translation>
    </message>
</context>
<context>
    <name>korva::TF_MensagemPadrao</name>
    <message>
        <location filename="../src/module/U_MensagemPadrao.cpp" line="19"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/module/U_MensagemPadrao.cpp" line="31"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/module/U_MensagemPadrao.cpp" line="33"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>korva::TF_Pesquisa5</name>
    <message>
        <location filename="../src/forms/base/C_Pesquisa5.cpp" line="18"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Pesquisa5.cpp" line="21"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>korva::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="55"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="68"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="69"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="70"/>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="99"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="70"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="82"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="84"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lowercase</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="86"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="104"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="109"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="117"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="128"/>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="130"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="132"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
</context>
<context>
    <name>korva::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="33"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="38"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="39"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
</context>
<context>
    <name>korva::TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="21"/>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="72"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="76"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="89"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
</context>
<context>
    <name>korva::TF_Single_Form5</name>
    <message>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="24"/>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="30"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="25"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>korva::TFilter5</name>
    <message>
        <location filename="../src/forms/base/C_Filter5.cpp" line="20"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Filter5.cpp" line="21"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
</TS>
